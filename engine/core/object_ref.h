#pragma once
// Handles to scene objects and components. A handle names its world and a slot
// of that world's object table together with the slot's generation (as a
// physics body id names its world), so resolving one reads no global; a
// handle must not outlive its world. When the object is
// destroyed (or marked for destruction) the handle reads as missing, never as
// a dangling pointer, so "a missing object ends the step" is a plain check:
//
//     SceneObject* spawn = FroggySpnPos.get();
//     if (!spawn) return;
#include <cstdint>

namespace engine {

class SceneObject;
class Component;
class World;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no object
    friend bool operator==(ObjectId, ObjectId) = default;
};

class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(const SceneObject* object);  // NOLINT: handles convert from pointers
    ObjectRef(World& world, ObjectId id) : world_(&world), id_(id) {}

    // The object, or nullptr once it is destroyed or marked for destruction.
    SceneObject* get() const;
    SceneObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    // The world the handle belongs to (null for an empty handle).
    World* world() const { return world_; }
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

  private:
    World* world_ = nullptr;
    ObjectId id_;
};

// A component handle: missing when its object is gone or the component was removed.
template <class T>
class CompRef {
  public:
    CompRef() = default;
    CompRef(T* component);  // NOLINT: handles convert from pointers

    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectRef object() const { return object_; }

  private:
    ObjectRef object_;
    T* ptr_ = nullptr;
};

}  // namespace engine
