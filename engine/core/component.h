#pragma once
// Base class of every component. A component belongs to one scene object and
// is called by the world in this order over its life:
//
//   0. onAttach()   once, as it is put on its object (active or not).
//   1. onCreate()   once, when its object is first active in the hierarchy
//                   (at once for an object created active), whether or not the
//                   component is enabled. Every object of the same scene or
//                   template copy already exists and has its editor fields set.
//   2. onEnable()   whenever it becomes enabled while its object is active in
//                   the hierarchy (right after onCreate when both hold).
//   3. start()      once, before its first physicsStep() or update(), in the
//                   next start pass of the frame loop (see World::frame), and
//                   only while enabled and active.
//   4. physicsStep(), contact calls, update(dt): each fixed physics step and
//                   each frame while enabled, active and started.
//   5. onDisable()  when it stops being enabled and active (also before destruction).
//   6. onDestroy()  once, when its object is destroyed (end of frame) or its
//                   scene is unloaded.
//
// Contact calls (onTriggerEnter, onTriggerStay, onCollision) come from the
// physics step and name the other collider. Nothing is called on a component
// whose object is marked for destruction.
#include <cstdint>
#include <string_view>

#include "engine/core/object_ref.h"

namespace engine {

class SceneObject;
class World;
class Session;
class Collider2D;
struct ComponentType;

class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    World& world() const;
    // The session of the component's world (records, services, preferences).
    Session& session() const;
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    // Enables or disables the component; calls onEnable/onDisable when the
    // effective state (enabled and object active) changes.
    void setEnabled(bool on);
    // Enabled, object active in the hierarchy and not being destroyed.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // Creation order within its world (earlier components have smaller values).
    std::uint64_t creationSerial() const { return serial_; }
    // Removed from its object by SceneObject::removeComponent; handles read missing.
    bool removed() const { return removed_; }

    // Runs this component's operation `method` (listed in its type) after
    // `delaySeconds` of scaled time. Pending calls are dropped with the object.
    // An unknown name is an engine error (logged) and schedules nothing.
    void invoke(std::string_view method, float delaySeconds);

    // Lifecycle hooks; all empty by default. onAttach runs once, right after
    // the component is put on its object and before any other hook, whether
    // or not the object is active (bookkeeping a component keeps in its world).
    virtual void onAttach() {}
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update(float dt) {}
    virtual void physicsStep() {}
    virtual void onTriggerEnter(Collider2D& other) {}
    virtual void onTriggerStay(Collider2D& other) {}
    virtual void onCollision(Collider2D& other) {}
    virtual void onDestroy() {}

  protected:
    Component() = default;

  private:
    friend class SceneObject;
    friend class World;
    friend class WorldEvents;
    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;  // onCreate has run
    bool live_ = false;     // onEnable has run without a matching onDisable
    bool started_ = false;
    bool removed_ = false;        // removed from its object; freed with the object
    bool queuedToStart_ = false;  // in the world's start queue
    bool subscribed_ = false;     // has event handlers in its world (dropped when freed)
    std::uint64_t serial_ = 0;    // creation order within its world
};

template <class T>
CompRef<T>::CompRef(T* component)
    : object_(component ? &component->object() : nullptr), ptr_(component) {}

template <class T>
T* CompRef<T>::get() const {
    if (!ptr_ || !object_.get()) return nullptr;
    return static_cast<const Component*>(ptr_)->removed() ? nullptr : ptr_;
}

}  // namespace engine
