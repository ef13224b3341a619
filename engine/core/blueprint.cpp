/*
 * Turns a blueprint into live objects in two passes: the first creates each node's object and
 * components, the second writes the stored field values into them. The split lets a field refer to
 * a node later in the list, because node indices are looked up only once the table of built
 * objects is complete. Both passes run between the world's beginConstruction and endConstruction.
 * Template copies take the same path, with a placement for the first root and a trace line added.
 */
#include "engine/core/blueprint.h"

#include <cstdio>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

template <class V>
V scalarAs(const FieldScalar& s) {
    // No conversion happens here: std::get throws std::bad_variant_access if, say, an int item is
    // stored for a float field.
    return std::get<V>(s);
}

// With three built nodes, index 2 gives the third object, while -1 and 3 both give an empty
// handle.
ObjectRef nodeRef(const FieldScalar& s, const std::vector<SceneObject*>& built) {
    int i = std::get<NodeIndex>(s).index;
    if (i < 0 || i >= static_cast<int>(built.size())) return {};
    return ObjectRef(built[i]);
}

// The cast is unchecked, so V must match the field's declared type exactly. An empty list value
// clears the component's default list, but a scalar without items leaves the default in place.
template <class V>
void assign(void* address, const FieldValue& v) {
    if (v.field->isList) {
        auto& list = *static_cast<std::vector<V>*>(address);
        list.clear();
        for (const auto& item : v.items) list.push_back(scalarAs<V>(item));
    } else if (!v.items.empty()) {
        *static_cast<V*>(address) = scalarAs<V>(v.items.front());
    }
}

void applyValue(Component& c, const FieldValue& v, const std::vector<SceneObject*>& built) {
    void* address = v.field->address(c);
    switch (v.field->kind) {
        case FieldKind::Bool:
            assign<bool>(address, v);
            break;
        case FieldKind::Int:
            assign<int>(address, v);
            break;
        case FieldKind::Float:
            assign<float>(address, v);
            break;
        case FieldKind::String:
            assign<std::string>(address, v);
            break;
        case FieldKind::Vec2:
            assign<Vec2>(address, v);
            break;
        case FieldKind::Vec3:
            assign<Vec3>(address, v);
            break;
        case FieldKind::Color:
            assign<Color>(address, v);
            break;
        case FieldKind::Template:
            assign<TemplateRef>(address, v);
            break;
        case FieldKind::Sprite:
            assign<SpriteRef>(address, v);
            break;
        case FieldKind::Sound:
            assign<SoundRef>(address, v);
            break;
        // Items hold a NodeIndex, not an ObjectRef, so each is translated through the built table
        // instead of going through assign.
        case FieldKind::Object:
            if (v.field->isList) {
                auto& list = *static_cast<std::vector<ObjectRef>*>(address);
                list.clear();
                for (const auto& item : v.items) list.push_back(nodeRef(item, built));
            } else if (!v.items.empty()) {
                *static_cast<ObjectRef*>(address) = nodeRef(v.items.front(), built);
            }
            break;
        case FieldKind::Component:
            if (!v.items.empty()) {
                // The target's components must already exist, since assignComponent searches them;
                // an empty target leaves the field untouched.
                ObjectRef target = nodeRef(v.items.front(), built);
                if (SceneObject* t = target.get()) v.field->assignComponent(c, *t);
            }
            break;
    }
}

}  // namespace

std::vector<SceneObject*> buildBlueprint(World& world, const Blueprint& bp, const Vec3* position,
                                         const Vec3* euler) {
    world.beginConstruction();
    std::vector<SceneObject*> built;
    std::vector<SceneObject*> roots;
    std::vector<std::vector<Component*>> comps;
    built.reserve(bp.nodes.size());
    comps.reserve(bp.nodes.size());
    for (const BlueprintNode& n : bp.nodes) {
        // Only earlier nodes are in the table yet, so a parent's index must be lower than its
        // child's.
        SceneObject* parent = n.parent >= 0 ? built[n.parent] : nullptr;
        SceneObject* o = world.createObject(n.name, parent);
        o->setTag(n.tag);
        o->setLocalPosition(n.position);
        o->setLocalEuler(n.euler);
        o->setLocalScale(n.scale);
        if (!parent) {
            // Only the first root is moved; the push below must follow both checks, as it ends
            // that condition.
            if (roots.empty() && position) o->setLocalPosition(*position);
            if (roots.empty() && euler) o->setLocalEuler(*euler);
            roots.push_back(o);
        }
        o->setActive(n.active);
        std::vector<Component*> nodeComps;
        for (const BlueprintComponent& bc : n.components) {
            Component* c = o->addComponent(*bc.type);
            c->setEnabled(bc.enabled);
            nodeComps.push_back(c);
        }
        // Keeps comps parallel to the nodes, so comps[i][k] below is the component made from entry
        // k of node i.
        comps.push_back(std::move(nodeComps));
        built.push_back(o);
    }
    for (std::size_t i = 0; i < bp.nodes.size(); ++i) {
        const auto& nodeComps = bp.nodes[i].components;
        for (std::size_t k = 0; k < nodeComps.size(); ++k)
            for (const FieldValue& v : nodeComps[k].values) applyValue(*comps[i][k], v, built);
    }
    world.endConstruction(built);
    return roots;
}

SceneObject* instantiate(World& world, const TemplateRef& templ, Vec3 position, Vec3 euler) {
    if (!templ.blueprint) return nullptr;
    auto roots = buildBlueprint(world, *templ.blueprint, &position, &euler);
    if (roots.empty()) return nullptr;
    char where[96];
    // Position (1, 2.5, 0) is traced as " at 1.000 2.500 0.000" after the template name.
    std::snprintf(where, sizeof where, " at %.3f %.3f %.3f", position.x, position.y, position.z);
    world.trace("copy " + templ.name + where);
    return roots.front();
}

}  // namespace engine
