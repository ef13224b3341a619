#pragma once
// A blueprint is a compiled tree of objects ready to be built: what a scene
// file or a template file describes, after validation. Scenes are built from
// their blueprint once; templates are copied from theirs any number of times.
//
// Nodes are stored parents first. Object and component references inside a
// blueprint are node indices, so a copy's references point at the copy's own
// objects.
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component_type.h"

namespace engine {

class World;
class SceneObject;

// A reference to another node of the same blueprint; -1 = none.
struct NodeIndex {
    int index = -1;
};

using FieldScalar = std::variant<bool, int, float, std::string, Vec2, Vec3, Color, NodeIndex,
                                 TemplateRef, SpriteRef, SoundRef>;

struct FieldValue {
    const FieldInfo* field = nullptr;
    std::vector<FieldScalar> items;  // one item for a scalar field
};

struct BlueprintComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<FieldValue> values;
};

struct BlueprintNode {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position;
    Vec3 euler;  // degrees
    Vec3 scale{1, 1, 1};
    int parent = -1;  // node index; -1 = root of the blueprint
    std::vector<BlueprintComponent> components;
};

struct Blueprint {
    std::string name;        // scene or template name
    std::string sourceFile;  // for messages
    std::vector<BlueprintNode> nodes;
};

// Builds every node of the blueprint into the world. The first root is placed
// at `position` with `euler` when given (a template copy); returns the roots.
// Hooks (onCreate, onEnable) run once all objects exist and hold their fields.
std::vector<SceneObject*> buildBlueprint(World& world, const Blueprint& blueprint,
                                         const Vec3* position = nullptr,
                                         const Vec3* euler = nullptr);

// Copies a template into `world` at a position and rotation (degrees);
// returns its root, or nullptr for a missing template.
SceneObject* instantiate(World& world, const TemplateRef& templ, Vec3 position, Vec3 euler = {});

}  // namespace engine
