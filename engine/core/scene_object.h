#pragma once
// A scene object: a name, a tag, an active flag, a transform in a parent/child
// hierarchy, and components. Objects are created and owned by the World; code
// holds them through ObjectRef handles (or raw pointers within one call).
//
// Transform: local position (world units; z is a depth used for draw order),
// local rotation as Euler angles in degrees (z turns about the axis out of the
// screen, counter-clockwise; x and y only squash the picture), local scale.
// World values compose 2D: a child's position is rotated by the parent's world
// z angle and multiplied by its world scale; z positions add up.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {

class World;

// What an object's components step in (update, physicsStep), by the state of
// their world (World::playing, World::paused). An object that does not set
// its own mode takes its parent's; a root that does not set one runs always.
enum class ProcessMode : std::uint8_t {
    Inherit,       // the parent's mode (a root: Always)
    Always,        // every frame
    WhilePlaying,  // while the world is playing and not paused
    WhilePaused,   // only while the world is paused
};

class SceneObject {
  public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    World& world() const { return *world_; }
    ObjectId id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // "Parent/Child/Grandchild" from the root of its tree.
    std::string path() const;

    // Active flags. An object is active in the hierarchy when it and all its
    // ancestors are active. Changing it calls onCreate/onEnable/onDisable on
    // the components of the subtree whose state changes.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    // Marked by World::destroy; the object is gone for lookups and calls at
    // once and is freed at the end of the frame.
    bool isBeingDestroyed() const { return dying_; }

    // Process mode (see ProcessMode): the one set on this object, and the
    // one in effect (inherited through the parents; never Inherit).
    ProcessMode processMode() const { return processMode_; }
    ProcessMode effectiveProcessMode() const { return effectiveMode_; }
    void setProcessMode(ProcessMode mode);

    // Transform. A child's world values are composed from its parents' when
    // first read and kept until its own or an ancestor's transform changes.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        if (sameBits(p, localPosition_)) return;
        localPosition_ = p;
        transformChanged();
    }
    Vec3 localEuler() const { return localEuler_; }
    void setLocalEuler(Vec3 degrees) {
        if (sameBits(degrees, localEuler_)) return;
        localEuler_ = degrees;
        transformChanged();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        if (sameBits(s, localScale_)) return;
        localScale_ = s;
        transformChanged();
    }
    Vec3 position() const { return parent_ ? pose().position : localPosition_; }
    void setPosition(Vec3 world);
    // World Euler angles: parents' angles added.
    Vec3 euler() const { return parent_ ? pose().euler : localEuler_; }
    void setEuler(Vec3 worldDegrees);
    // Product of the scales up the hierarchy.
    Vec3 lossyScale() const { return parent_ ? pose().scale : localScale_; }
    // Turns a direction in this object's own frame into world space: rotation
    // by its world z angle only, not scale, so "by" moves are in world units.
    Vec2 localToWorldVector(Vec2 v) const;

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    // Re-parents the object (nullptr = root); keeps its world position when keepWorld.
    void setParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    // Finds a descendant by "Child/Grandchild" path of names; nullptr if none.
    SceneObject* findChild(std::string_view path) const;

    // Components.
    template <class T>
    T* addComponent();
    Component* addComponent(const ComponentType& type);
    void removeComponent(Component* component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* getComponent() const;
    // First component of type T on this object or its descendants (depth first).
    // Inactive descendants are searched only when includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

  private:
    friend class World;
    SceneObject() = default;
    // Bit-for-bit: -0 replacing 0 is a change (it can show in later maths).
    static bool sameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
    void refreshActive(bool parentActive);
    void markDying();
    // A child's world transform, composed from its parent's.
    struct Pose {
        Vec3 position, euler, scale;
    };
    const Pose& pose() const {
        if (poseStale_) composePose();
        return pose_;
    }
    void composePose() const;
    // This object's own transform or parent changed: its pose and those of
    // its descendants are composed anew when next read.
    void transformChanged();
    void parentMoved();

    World* world_ = nullptr;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dying_ = false;
    ProcessMode processMode_ = ProcessMode::Inherit;
    ProcessMode effectiveMode_ = ProcessMode::Always;
    void refreshProcessMode();
    bool kept_ = false;  // survives scene loads (roots only)
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    // A stale child's descendants are stale too, so marking stops at one.
    mutable bool poseStale_ = true;
    mutable Pose pose_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::addComponent() {
    return static_cast<T*>(addComponent(componentType<T>()));
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->removed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (SceneObject* child : children_)
        if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (const auto& c : components_)
        if (!c->removed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (SceneObject* child : children_) {
        auto more = child->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

}  // namespace engine
