/*
 * Finds component types by name, finds a type's fields and methods by name, and gives field kinds
 * readable names. The registry holds pointers rather than copies, so a registered type must
 * outlive its use there. Lookups return null for an unknown name, which callers must check.
 */
#include "engine/core/component_type.h"

namespace engine {

const char* fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::String:
            return "string";
        case FieldKind::Vec2:
            return "2D vector";
        case FieldKind::Vec3:
            return "3D vector";
        case FieldKind::Color:
            return "colour";
        case FieldKind::Object:
            return "scene object";
        case FieldKind::Component:
            return "component";
        case FieldKind::Template:
            return "template";
        case FieldKind::Sprite:
            return "sprite";
        case FieldKind::Sound:
            return "sound";
    }
    // Reached only by a value that matches no case above.
    return "?";
}

const FieldInfo* ComponentType::findField(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* ComponentType::findMethod(std::string_view methodName) const {
    for (const auto& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

void ComponentRegistry::add(const ComponentType& type) {
    // A second type under the same name replaces the first.
    types_[type.name] = &type;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, t] : types_) out.push_back(name);
    return out;
}

ComponentRegistry& componentRegistry() {
    // Built on the first call, so it is ready even when called while other files' statics are
    // being initialised.
    static ComponentRegistry registry;
    return registry;
}

}  // namespace engine
