#pragma once
// Describes a component class to the engine: its type name, how to create it,
// its editor fields (what scene and template files may set) and its operations
// that delayed calls and button bindings may run by name.
//
// A component class lists all of this once, in its own source:
//
//     class Spinner : public Component {
//     public:
//         static constexpr const char* kTypeName = "Spinner";
//         static void describe(TypeBuilder<Spinner>& t) {
//             t.field("speed", &Spinner::speed);    // editor field
//             t.method("Flip", &Spinner::Flip);     // runnable by name
//         }
//         float speed = 1;
//         void Flip();
//     };
//
// and one registration line (`registerComponent<Spinner>()`) makes it loadable.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/asset_refs.h"
#include "engine/core/object_ref.h"

namespace engine {

class Component;
struct ComponentType;

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Object,
    Component,
    Template,
    Sprite,
    Sound
};

const char* fieldKindName(FieldKind kind);

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Bool;
    bool isList = false;
    // Address of the field in a component of the described type. The value
    // type follows from kind and isList (std::vector<...> for lists).
    std::function<void*(Component&)> address;
    // Component-reference fields only: finds the first component of the
    // referenced type on an object and stores it in the field.
    std::function<bool(Component& self, SceneObject& target)> assignComponent;
    std::string componentTypeName;  // for messages
    // Component-reference fields only: whether a component of this type can be
    // stored in the field (the type or a subclass of it).
    std::function<bool(const ComponentType&)> acceptsType;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&)> call;
};

struct ComponentType {
    std::string name;
    // Whether the class overrides update() / physicsStep(); the world only
    // calls those that do, which keeps the per-frame pass short.
    bool hasUpdate = true;
    bool hasPhysicsStep = true;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* findField(std::string_view fieldName) const;
    const MethodInfo* findMethod(std::string_view methodName) const;
};

// The first live component on `target` for which `matches` holds (defined with
// SceneObject, so component headers need not include it).
Component* findFirstComponent(SceneObject& target, bool (*matches)(Component*));

template <class V>
struct FieldKindOf;
template <>
struct FieldKindOf<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldKindOf<int> {
    static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldKindOf<float> {
    static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldKindOf<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldKindOf<Vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
};
template <>
struct FieldKindOf<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
};
template <>
struct FieldKindOf<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
};
template <>
struct FieldKindOf<ObjectRef> {
    static constexpr FieldKind kind = FieldKind::Object;
};
template <>
struct FieldKindOf<TemplateRef> {
    static constexpr FieldKind kind = FieldKind::Template;
};
template <>
struct FieldKindOf<SpriteRef> {
    static constexpr FieldKind kind = FieldKind::Sprite;
};
template <>
struct FieldKindOf<SoundRef> {
    static constexpr FieldKind kind = FieldKind::Sound;
};

template <class T>
const ComponentType& componentType();

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    // A scalar editor field (a member of T or of one of its bases).
    template <class V, class C>
    requires std::is_base_of_v<C, T>
    void field(const char* name, V C::*member) {
        FieldInfo f;
        f.name = name;
        f.kind = FieldKindOf<V>::kind;
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        type_.fields.push_back(std::move(f));
    }

    // A list editor field.
    template <class V, class C>
    requires std::is_base_of_v<C, T>
    void field(const char* name, std::vector<V> C::*member) {
        FieldInfo f;
        f.name = name;
        f.kind = FieldKindOf<V>::kind;
        f.isList = true;
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        type_.fields.push_back(std::move(f));
    }

    // A reference to the first component of type U on a scene object.
    template <class U, class C>
    requires std::is_base_of_v<C, T>
    void field(const char* name, CompRef<U> C::*member) {
        FieldInfo f;
        f.name = name;
        f.kind = FieldKind::Component;
        f.componentTypeName = U::kTypeName;
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        f.assignComponent = [member](Component& c, SceneObject& target) {
            U* found = dynamic_cast<U*>(findFirstComponent(target, [](Component* candidate) {
                return dynamic_cast<U*>(candidate) != nullptr;
            }));
            static_cast<T&>(c).*member = CompRef<U>(found);
            return found != nullptr;
        };
        f.acceptsType = [](const ComponentType& t) {
            std::unique_ptr<Component> probe = t.create();
            return dynamic_cast<U*>(probe.get()) != nullptr;
        };
        type_.fields.push_back(std::move(f));
    }

    // An operation that delayed calls and bindings can run by name.
    void method(const char* name, void (T::*fn)()) {
        type_.methods.push_back({name, [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
    }

  private:
    ComponentType& type_;
};

// Every registered component type, by type name.
class ComponentRegistry {
  public:
    void add(const ComponentType& type);
    const ComponentType* find(std::string_view name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
};

ComponentRegistry& componentRegistry();

template <class T>
const ComponentType& componentType() {
    static const ComponentType type = [] {
        ComponentType t;
        t.name = T::kTypeName;
        t.create = [] { return std::unique_ptr<Component>(new T()); };
        t.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)(float)>;
        t.hasPhysicsStep = !std::is_same_v<decltype(&T::physicsStep), void (Component::*)()>;
        TypeBuilder<T> builder(t);
        if constexpr (requires { T::describe(builder); }) T::describe(builder);
        return t;
    }();
    return type;
}

template <class T>
void registerComponent() {
    componentRegistry().add(componentType<T>());
}

}  // namespace engine
