#pragma once
// Turns the JSON of one scene or template file into a blueprint: objects,
// tags, active flags, transforms, children, components and their editor
// fields, with template instances inlined and references resolved.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/data/load_error.h"

namespace engine {

class AssetLibrary;

class BlueprintCompiler {
public:
    BlueprintCompiler(AssetLibrary& library, std::string file, Blueprint& out);

    // A scene: {"objects": [OBJECT, ...]}.
    void compileScene(const nlohmann::json& doc);
    // A template: {"object": OBJECT}.
    void compileTemplate(const nlohmann::json& doc);

private:
    struct PendingRef {
        int node, component, value, item;
        std::string path;
        LoadContext where;
    };

    int compileObject(const nlohmann::json& obj, int parent, const std::string& parentPath);
    int inlineTemplate(const nlohmann::json& obj, int parent, const std::string& parentPath);
    void readObjectKeys(const nlohmann::json& obj, BlueprintNode& node, const LoadContext& where,
                        bool isInstance);
    void compileComponent(const nlohmann::json& comp, int node, const LoadContext& where);
    void setField(int node, int componentIndex, const FieldInfo& field, const nlohmann::json& value,
                  const LoadContext& where);
    FieldScalar parseScalar(const nlohmann::json& v, const FieldInfo& field, const LoadContext& where,
                            int node, int component, int valueIndex, int item);
    void compileChildren(const nlohmann::json& obj, int node, const std::string& path,
                         const LoadContext& where);
    void resolveReferences();

    AssetLibrary& library_;
    std::string file_;
    Blueprint& out_;
    std::vector<std::string> paths_;  // path of each node from the file's top level
    std::vector<PendingRef> pending_;
};

}  // namespace engine
