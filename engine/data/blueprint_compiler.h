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

// Limits of what a file may hold, so no value that passes the loader can
// overflow later (in physics, drawing or tweens). Each is inclusive.
inline constexpr double kMaxPosition = 1e5;  // |x|, |y|, |z| of a position, world units
inline constexpr double kMaxRotation = 1e5;  // |angle| of a rotation, degrees
inline constexpr double kMaxScale = 1e3;     // |x|, |y|, |z| of a scale, also times its parents'
inline constexpr double kMaxWorldExtent =
    1e6;  // |x| + |y| + |z| an object can reach through its parents
inline constexpr double kMaxFieldFloat = 1e9;  // |x| of a float field or vector component
inline constexpr int kMaxObjectNesting = 64;   // levels of children in one file
inline constexpr int kMaxTiles = 4096;         // objects one "tiles" entry may make
inline constexpr int kMaxObjects = 100000;  // objects one file makes, templates and tiles included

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

    // One entry of an object list: an object, a template instance or a
    // "tiles" entry (several objects).
    void compileEntry(const nlohmann::json& entry, int parent, const std::string& parentPath,
                      int depth);
    void compileTiles(const nlohmann::json& entry, int parent, const std::string& parentPath,
                      int depth);
    // `depth` counts levels of children from the file's top (1 = top level).
    int compileObject(const nlohmann::json& obj, int parent, const std::string& parentPath,
                      int depth);
    int inlineTemplate(const nlohmann::json& obj, int parent, const std::string& parentPath,
                       int depth);
    void applyEdits(const nlohmann::json& edits, int offset, const std::string& rootPath,
                    const std::string& templateName, const LoadContext& where, int depth);
    // Moves the nodes from `from` to the end of the list to stand at `to`,
    // keeping every node index that points at a moved node right.
    void moveNodesTo(int from, int to);
    void readObjectKeys(const nlohmann::json& obj, BlueprintNode& node, const LoadContext& where,
                        bool isInstance);
    void compileComponent(const nlohmann::json& comp, int node, const LoadContext& where);
    void setField(int node, int componentIndex, const FieldInfo& field, const nlohmann::json& value,
                  const LoadContext& where);
    FieldScalar parseScalar(const nlohmann::json& v, const FieldInfo& field,
                            const LoadContext& where, int node, int component, int valueIndex,
                            int item);
    void compileChildren(const nlohmann::json& obj, int node, const std::string& path,
                         const LoadContext& where, int depth);
    // Refuses a file that would make more than kMaxObjects objects (tiles of
    // tiles, templates of templates) before it can exhaust memory.
    void checkObjectCount(std::size_t adding, const LoadContext& where) const;
    void checkWorldBounds();
    void resolveReferences();

    AssetLibrary& library_;
    std::string file_;
    Blueprint& out_;
    std::vector<std::string> paths_;  // path of each node from the file's top level
    std::vector<PendingRef> pending_;
};

}  // namespace engine
