/*
 * Owns the objects and drives them frame by frame: input and clocks, starts, physics, updates,
 * events, delayed calls, systems, then destruction and any pending scene load. Objects sit in
 * reusable slots, and an id resolves only while its generation matches and the object is not
 * dying. Components are listed here by raw pointer in creation order, so destroying is split: an
 * object is marked at once, but its memory goes only after the destruction pass has purged those
 * lists. syncComponent is the one place that decides when a component is created, enabled or
 * disabled.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/component_type.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {
// Tolerance for comparing accumulated times (seconds).
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

ObjectRef::ObjectRef(const SceneObject* object)
    : world_(object ? &object->world() : nullptr), id_(object ? object->id() : ObjectId{}) {}

SceneObject* ObjectRef::get() const {
    // Generation 0 stands for no object; freeObject skips it when the counter wraps.
    if (id_.generation == 0 || !world_) return nullptr;
    return world_->resolve(id_);
}

World::World() : ownSession_(std::make_unique<Session>()), session_(ownSession_.get()) {}

World::World(Session& session) : session_(&session) {}

World::~World() {
    // Unload everything, kept objects included, calling onDestroy hooks.
    for (SceneObject* root : roots()) destroy(root);
    destructionPass();
    // Systems go last because freeObject reports each object to them.
    systems_.clear();
}

SceneObject* World::createObject(std::string name, SceneObject* parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        // The generation was raised when the slot was freed, so ids of the former occupant do not
        // match the new object.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object.reset(new SceneObject());
    SceneObject* o = slot.object.get();
    o->world_ = this;
    o->id_ = {index, slot.generation};
    o->name_ = std::move(name);
    o->parent_ = parent;
    if (parent) {
        parent->children_.push_back(o);
    } else {
        rootsInOrder_.push_back(o);
    }
    o->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    o->effectiveMode_ = parent ? parent->effectiveMode_ : ProcessMode::Always;
    if (o->effectiveMode_ != ProcessMode::Always) ++gatedObjects_;
    ++liveObjects_;
    return o;
}

void World::destroy(SceneObject* object) {
    if (!object || object->dying_) return;
    object->markDying();
    // Only the top of the subtree is queued; freeObject takes its descendants along.
    dying_.push_back(object);
}

SceneObject* World::resolve(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.object || slot.object->dying_) return nullptr;
    return slot.object.get();
}

// Walks the live lists, so fn must not add, remove or re-parent objects.
void World::forEachObject(const std::function<void(SceneObject&)>& fn) const {
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        if (o->dying_) return;
        fn(*o);
        for (SceneObject* c : o->children_) walk(c);
    };
    for (SceneObject* root : rootsInOrder_) walk(root);
}

SceneObject* World::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    std::function<bool(SceneObject*)> walk = [&](SceneObject* o) {
        if (o->dying_) return false;
        if (o->activeInHierarchy_ && o->tag_ == tag) {
            found = o;
            return true;
        }
        for (SceneObject* c : o->children_)
            if (walk(c)) return true;
        return false;
    };
    for (SceneObject* root : rootsInOrder_)
        if (walk(root)) break;
    return found;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEachObject([&](SceneObject& o) {
        if (o.activeInHierarchy_ && o.tag_ == tag) out.push_back(&o);
    });
    return out;
}

SceneObject* World::findByPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (SceneObject* root : rootsInOrder_) {
        if (root->dying_ || root->name_ != head) continue;
        if (slash == std::string_view::npos) return root;
        if (SceneObject* o = root->findChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

std::vector<SceneObject*> World::roots() const {
    // A copy, so callers can destroy or re-parent while looping over it.
    return rootsInOrder_;
}

void World::keepAcrossLoads(SceneObject* object) {
    if (!object) return;
    // unloadScene looks for the kept flag on roots only, so the object is detached first.
    object->setParent(nullptr);
    object->kept_ = true;
}

bool World::laterCreated(const Component* a, const Component* b) {
    // The standard heap functions put the greatest element on top; the reversed comparison makes
    // that the earliest created.
    return a->serial_ > b->serial_;
}

void World::insertByCreation(std::vector<Component*>& list, Component* c) {
    // Components can start long after they were made; the sorted insert still runs them in
    // creation order.
    auto at = std::upper_bound(
        list.begin(), list.end(), c,
        [](const Component* x, const Component* y) { return x->serial_ < y->serial_; });
    list.insert(at, c);
}

void World::registerComponent(Component* component) {
    component->serial_ = nextSerial_++;
    components_.push_back(component);
}

void World::queueToStart(Component& c) {
    if (c.queuedToStart_ || c.started_) return;
    c.queuedToStart_ = true;
    startQueue_.push_back(&c);
    std::push_heap(startQueue_.begin(), startQueue_.end(), laterCreated);
}

void World::syncComponent(Component& c) {
    if (constructionDepth_ > 0) return;  // endConstruction brings it in line
    SceneObject& o = *c.object_;
    if (!c.created_ && o.activeInHierarchy_ && !o.dying_ && !c.removed_) {
        // Flags are set before their hooks run, so a hook that leads back here does not trigger
        // itself twice.
        c.created_ = true;
        c.onCreate();
    }
    // Worked out after onCreate, which may have disabled the component or destroyed its object.
    bool shouldBeLive =
        c.created_ && c.enabled_ && o.activeInHierarchy_ && !o.dying_ && !c.removed_;
    if (shouldBeLive == c.live_) return;
    c.live_ = shouldBeLive;
    if (shouldBeLive) {
        queueToStart(c);
        c.onEnable();
    } else {
        c.onDisable();
    }
}

void World::endConstruction(const std::vector<SceneObject*>& created) {
    // Nested constructions only count down; the outermost call syncs the objects in its own list.
    if (--constructionDepth_ > 0) return;
    for (SceneObject* o : created) {
        if (o->dying_) continue;
        // Hooks may add components and so reallocate the object's list; the copied pointers stay
        // good, and addComponent syncs the new ones itself.
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) syncComponent(*c);
    }
}

void World::schedule(Component& component, const MethodInfo& method, float delaySeconds) {
    if (component.object_->dying_) return;
    double delay = delaySeconds > 0 ? delaySeconds : 0.0;
    const double due = time_ + delay;
    // A call identical to the latest one, down to the due time, is counted instead of queued.
    // Three equal calls in a row make one entry with a repeat count of 2, and callPass runs it
    // three times.
    if (lastCall_ && lastCall_->component == &component && lastCall_->method == &method &&
        lastCall_->due == due && lastCall_->object == component.object_->id()) {
        ++repeats_[lastCall_->seq];
        return;
    }
    lastCall_ = Call{due, callSeq_++, component.object_->id(), &component, &method};
    calls_.push(*lastCall_);
}

void World::frame(float unscaledDt) {
    ++frameCount_;
    input_.update();

    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += deltaTime_;

    startPass();
    physicsPass(deltaTime_);
    // Starts what the first pass or physics enabled, so it can be updated this same frame.
    startPass();
    updatePass(deltaTime_);
    events_.deliver();
    // With a time scale of 0 no delayed call runs, not even one already due.
    if (deltaTime_ > 0) callPass();
    for (auto& s : systems_) s->lateUpdate(*this, deltaTime_);
    destructionPass();

    if (!pendingScene_.empty()) {
        // Taken out before loading, so a failed load is not retried each frame and a scene
        // requested during the load waits for the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        try {
            loadSceneNow(name);
        } catch (const std::exception& e) {
            logEngine(std::string("scene \"") + name + "\" not loaded: " + e.what());
        }
    }
}

void World::startPass() {
    if (startQueue_.empty()) return;
    // Earliest created first. start() may enable components or create new
    // ones: one enabled that was created after the one starting now starts
    // in this pass, others (and new ones) wait for the next.
    const std::uint64_t limit = nextSerial_;
    std::uint64_t cursor = 0;
    std::vector<Component*> later;
    while (!startQueue_.empty()) {
        std::pop_heap(startQueue_.begin(), startQueue_.end(), laterCreated);
        Component* c = startQueue_.back();
        startQueue_.pop_back();
        // If serial 5 enables 3 and 8 while starting, 8 still starts in this pass and 3 is held
        // back. Held components keep their queued flag, so they cannot be queued twice.
        if (c->serial_ >= limit || c->serial_ < cursor) {
            later.push_back(c);
            continue;
        }
        cursor = c->serial_;
        c->queuedToStart_ = false;
        // One switched off meanwhile is queued again when it is switched on.
        if (c->started_ || !c->live_ || c->object_->dying_) continue;
        c->started_ = true;
        // Joining the lists only here means no component is updated or stepped before its start().
        if (c->type_->hasUpdate) insertByCreation(updaters_, c);
        if (c->type_->hasPhysicsStep) insertByCreation(physicsSteppers_, c);
        c->start();
    }
    for (Component* c : later) {
        startQueue_.push_back(c);
        std::push_heap(startQueue_.begin(), startQueue_.end(), laterCreated);
    }
}

void World::physicsPass(float dt) {
    physicsAccumulator_ += dt;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The tolerance
    // accepts a sum that rounding left just short; the slightly negative remainder is cleared
    // after the loop.
    while (physicsAccumulator_ + kTimeEpsilon >= kPhysicsStep) {
        physicsAccumulator_ -= kPhysicsStep;
        ++physicsSteps_;
        std::size_t n = physicsSteppers_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = physicsSteppers_[i];
            if (c->live_ && !c->object_->dying_ &&
                (gatedObjects_ == 0 || steps(c->object_->effectiveMode_)))
                c->physicsStep();
        }
        for (auto& s : systems_) s->physicsStep(*this, kPhysicsStep);
    }
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
}

void World::updatePass(float dt) {
    // Starting and freeing are what change this list, and both have their own passes, so objects
    // created or destroyed by update() do not shift it.
    std::size_t n = updaters_.size();
    // Without an object in a gated mode (most worlds), no mode is looked at.
    if (gatedObjects_ == 0) {
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = updaters_[i];
            if (c->live_ && !c->object_->dying_) c->update(dt);
        }
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        if (c->live_ && !c->object_->dying_ && steps(c->object_->effectiveMode_)) c->update(dt);
    }
}

void World::callPass() {
    // Calls numbered from here on were made during this pass; without the limit, a method
    // rescheduling itself with no delay would loop forever.
    const std::uint64_t firstNew = callSeq_;
    // Calls scheduled from here on wait for the next pass, so none may fold
    // into one that runs in this one.
    lastCall_.reset();
    while (!calls_.empty()) {
        const Call& top = calls_.top();
        if (top.due > time_ + kTimeEpsilon || top.seq >= firstNew) break;
        // Copied because pop() ends the life of the entry top() refers to.
        Call call = top;
        calls_.pop();
        std::uint64_t runs = 1;
        if (auto it = repeats_.empty() ? repeats_.end() : repeats_.find(call.seq);
            it != repeats_.end()) {
            runs += it->second;
            repeats_.erase(it);
        }
        for (std::uint64_t i = 0; i < runs; ++i) {
            // Resolved again for each repeat, since the previous run may have destroyed the
            // object. The component pointer is read only once its object is known to be alive.
            SceneObject* o = resolve(call.object);
            if (!o || call.component->removed_) break;
            call.method->call(*call.component);
        }
    }
}

void World::destructionPass() {
    // onDestroy hooks may destroy further objects; these land in the emptied list and are freed in
    // the next round.
    while (!dying_.empty()) {
        std::vector<SceneObject*> batch;
        batch.swap(dying_);
        for (SceneObject* o : batch) freeObject(o);
    }
    if (componentsDirty_) {
        // Freed objects wait in the graveyard so these pointers stay readable.
        auto freed = [](Component* c) { return c->object_ == nullptr; };
        std::erase_if(components_, freed);
        if (std::erase_if(startQueue_, freed) > 0)
            std::make_heap(startQueue_.begin(), startQueue_.end(), laterCreated);
        std::erase_if(updaters_, freed);
        std::erase_if(physicsSteppers_, freed);
        componentsDirty_ = false;
    }
    graveyard_.clear();
}

void World::freeObject(SceneObject* o) {
    // Happens when a child was destroyed before its parent and both were queued. Reading the id is
    // still valid because the graveyard holds the object.
    if (slots_[o->id_.index].object.get() != o) return;  // freed with its parent already
    // Children first, so a parent's onDestroy still sees nothing half-freed above it.
    auto kids = o->children_;
    for (SceneObject* child : kids) freeObject(child);
    for (auto& c : o->components_)
        if (c->created_ && !c->removed_) c->onDestroy();
    for (auto& s : systems_) s->objectDestroyed(*o);
    if (o->parent_) {
        std::erase(o->parent_->children_, o);
    } else {
        std::erase(rootsInOrder_, o);
    }
    if (o->effectiveMode_ != ProcessMode::Always) --gatedObjects_;
    for (auto& c : o->components_) {
        if (c->subscribed_) events_.drop(*c);
        c->removed_ = true;
        // The null object is the mark by which destructionPass purges its lists.
        c->object_ = nullptr;
    }
    componentsDirty_ = true;
    Slot& slot = slots_[o->id_.index];
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(o->id_.index);
    --liveObjects_;
    // Moving the object out empties the slot for reuse while the memory lasts until the graveyard
    // is cleared.
    graveyard_.push_back(std::move(slot.object));
}

void World::unloadScene() {
    for (SceneObject* root : roots())
        if (!root->kept_) destroy(root);
    destructionPass();
    // Drop the calls of destroyed objects now rather than when they fall due.
    std::vector<Call> keep;
    while (!calls_.empty()) {
        if (resolve(calls_.top().object))
            keep.push_back(calls_.top());
        else
            repeats_.erase(calls_.top().seq);
        calls_.pop();
    }
    for (const Call& c : keep) calls_.push(c);
    // The remembered call may be among those dropped; a repeat folded into it would never run.
    lastCall_.reset();
}

void World::loadSceneNow(const std::string& name) {
    if (!sceneLoader_) throw std::runtime_error("no scene loader is set");
    sceneLoader_(*this, name);
    // Reached only if the loader did not throw, so a failed load leaves the previous name.
    sceneName_ = name;
    trace("scene loaded " + name);
}

WorldSystem* World::addSystem(std::unique_ptr<WorldSystem> system) {
    systems_.push_back(std::move(system));
    // The pointer stays valid as the list grows, since the list holds owning pointers and not the
    // systems themselves.
    return systems_.back().get();
}

}  // namespace engine
