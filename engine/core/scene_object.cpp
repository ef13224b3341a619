/*
 * Keeps an object tree consistent while it is edited. Activity, process mode and world pose each
 * depend on the parent and are cached per object. The first two are pushed down the tree at once,
 * while poses are only marked stale and composed on the next read. Component hooks for activity go
 * through the world, which compares wanted with current state.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

SceneObject::~SceneObject() = default;

Component* findFirstComponent(SceneObject& target, bool (*matches)(Component*)) {
    for (const auto& c : target.components())
        if (!c->removed() && matches(c.get())) return c.get();
    return nullptr;
}

std::string SceneObject::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // Descendants depend only on this value, so an unchanged one ends the walk: switching on a
    // child of an inactive parent calls no hook.
    if (!changed) return;
    if (!world_->constructing()) {
        // Components may change the hierarchy from their hooks: walk copies.
        std::vector<Component*> comps;
        for (auto& c : components_) comps.push_back(c.get());
        for (Component* c : comps) world_->syncComponent(*c);
    }
    auto kids = children_;
    for (SceneObject* child : kids) child->refreshActive(now);
}

void SceneObject::markDying() {
    if (dying_) return;
    // Set before the sync, which reads it to switch live components off.
    dying_ = true;
    for (auto& c : components_) world_->syncComponent(*c);
    for (SceneObject* child : children_) child->markDying();
}

// Needs a parent; reading its pose first composes stale ancestors. With the parent at (10, 0), z
// angle 90 and scale 2, local (1, 0) scales to (2, 0), turns to (0, 2) and lands at (10, 2).
void SceneObject::composePose() const {
    Vec3 pp = parent_->position();
    Vec3 ps = parent_->lossyScale();
    Vec3 pe = parent_->euler();
    Vec2 scaled{localPosition_.x * ps.x, localPosition_.y * ps.y};
    Vec2 r = rotateDeg(scaled, pe.z);
    pose_.position = {pp.x + r.x, pp.y + r.y, pp.z + localPosition_.z * ps.z};
    pose_.euler = pe + localEuler_;
    pose_.scale = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
    poseStale_ = false;
}

void SceneObject::transformChanged() {
    poseStale_ = true;
    // No early stop as in parentMoved: a root's pose is never composed, so its stale flag says
    // nothing about its children.
    for (SceneObject* child : children_) child->parentMoved();
}

void SceneObject::parentMoved() {
    if (poseStale_) return;
    poseStale_ = true;
    for (SceneObject* child : children_) child->parentMoved();
}

void SceneObject::setPosition(Vec3 world) {
    if (!parent_) {
        setLocalPosition(world);
        return;
    }
    Vec3 pp = parent_->position();
    Vec3 ps = parent_->lossyScale();
    Vec2 d = rotateDeg({world.x - pp.x, world.y - pp.y}, -parent_->euler().z);
    // On an axis with zero parent scale no local value can reach the target, so 0 is used.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    setLocalPosition({safeDiv(d.x, ps.x), safeDiv(d.y, ps.y), safeDiv(world.z - pp.z, ps.z)});
}

void SceneObject::setEuler(Vec3 worldDegrees) {
    setLocalEuler(parent_ ? worldDegrees - parent_->euler() : worldDegrees);
}

Vec2 SceneObject::localToWorldVector(Vec2 v) const {
    // Own rotation only: moves "along the object's own axes" are in world units.
    return rotateDeg(v, euler().z);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // Read before unlinking, while the old parent still defines the pose. Scale is not preserved.
    Vec3 worldPos = position();
    Vec3 worldEuler = euler();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        std::erase(world_->rootsInOrder_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        kept_ = false;
    } else {
        world_->rootsInOrder_.push_back(this);
    }
    // Must precede the setters below, which return early when the local value happens to stay the
    // same.
    transformChanged();
    if (keepWorld) {
        setPosition(worldPos);
        setEuler(worldEuler);
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    refreshProcessMode();
}

void SceneObject::setProcessMode(ProcessMode mode) {
    if (mode == processMode_) return;
    processMode_ = mode;
    refreshProcessMode();
}

void SceneObject::refreshProcessMode() {
    ProcessMode inherited = parent_ ? parent_->effectiveMode_ : ProcessMode::Always;
    ProcessMode effective = processMode_ == ProcessMode::Inherit ? inherited : processMode_;
    if (effective == effectiveMode_) return;
    // The two tests keep the count right for any change: WhilePlaying to WhilePaused takes one off
    // and adds one back.
    if (effectiveMode_ != ProcessMode::Always) --world_->gatedObjects_;
    if (effective != ProcessMode::Always) ++world_->gatedObjects_;
    effectiveMode_ = effective;
    for (SceneObject* child : children_) child->refreshProcessMode();
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (SceneObject* child : children_) {
        if (child->dying_ || child->name_ != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a failed branch moves on to the next match.
        if (SceneObject* found = child->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component* SceneObject::addComponent(const ComponentType& type) {
    std::unique_ptr<Component> c = type.create();
    c->object_ = this;
    c->type_ = &type;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->registerComponent(raw);
    raw->onAttach();
    if (!world_->constructing()) world_->syncComponent(*raw);
    return raw;
}

void SceneObject::removeComponent(Component* component) {
    for (auto& c : components_) {
        if (c.get() != component || c->removed_) continue;
        // The entry stays in the list, flagged, until the object is freed. Flagging first makes
        // the sync call onDisable before onDestroy.
        c->removed_ = true;
        world_->syncComponent(*c);
        if (c->created_) c->onDestroy();
        world_->componentsDirty_ = true;
        return;
    }
}

}  // namespace engine
