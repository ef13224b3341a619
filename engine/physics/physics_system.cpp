/*
 * Owns one Box2D world and turns its contacts into calls on the game's components. Components
 * register as raw pointers, while fixtures go by number keys that map back to colliders, so a
 * contact record whose fixture is gone just finds nothing. A step opens a fresh contact record,
 * syncs the components, adds the sensor overlaps tested here, steps Box2D, writes poses back and
 * only then runs hooks, when the b2World is unlocked and bodies may be changed.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <memory>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_dispatch.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/sensor_overlaps.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : world_(b2Vec2(0, -9.81f)) {
    world_.SetContactListener(&contacts_);
    world_.SetAllowSleeping(false);
}

PhysicsSystem::~PhysicsSystem() {
    // The world frees its objects after its systems: the components must not
    // reach for bodies of a b2World that no longer exists.
    world_.SetContactListener(nullptr);
    // Clears their system pointer too, so a component destroyed later does not call back into a
    // system that is gone.
    for (Rigidbody2D* r : rigidbodies_) r->forgetPhysics();
    for (Collider2D* c : colliders_) c->forgetPhysics();
}

Vec2 PhysicsSystem::gravity() const {
    b2Vec2 g = world_.GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::setGravity(Vec2 g) {
    world_.SetGravity(b2Vec2(g.x, g.y));
}

void PhysicsSystem::addRigidbody(Rigidbody2D* body) {
    rigidbodies_.push_back(body);
}

void PhysicsSystem::removeRigidbody(Rigidbody2D* body) {
    std::erase(rigidbodies_, body);
}

void PhysicsSystem::addCollider(Collider2D* collider) {
    colliders_.push_back(collider);
    colliderSet_.insert(collider);
}

void PhysicsSystem::removeCollider(Collider2D* collider) {
    std::erase(colliders_, collider);
    // From here colliderExists() is false for this pointer, which stops a dispatch under way from
    // calling more hooks for it.
    colliderSet_.erase(collider);
    // A freed collider was switched off first, so its fixture is normally gone.
    if (collider->fixture()) fixtures_.erase(collider->fixtureKey());
}

FixtureKey PhysicsSystem::registerFixture(Collider2D* collider) {
    FixtureKey key = nextKey_++;
    fixtures_[key] = collider;
    return key;
}

void PhysicsSystem::unregisterFixture(FixtureKey key) {
    fixtures_.erase(key);
}

b2Filter PhysicsSystem::filterFor(const std::string& layer, const std::vector<std::string>& meets,
                                  const SceneObject& object) {
    // A layer's index is its bit: "Default" at 0 gives 1, the next new name gives 2. With only
    // "Default" known, layer "Enemy" meeting {"Default", "Shot"} gets category 2 and mask 1 | 4 =
    // 5.
    auto bit = [&](const std::string& name) -> std::uint16_t {
        for (std::size_t i = 0; i < layers_.size(); ++i)
            if (layers_[i] == name) return static_cast<std::uint16_t>(1u << i);
        if (layers_.size() < 16) {
            layers_.push_back(name);
            return static_cast<std::uint16_t>(1u << (layers_.size() - 1));
        }
        logEngine("collider on " + object.path() + ": more than 16 layers; \"" + name +
                  "\" is taken as \"" + layers_[0] + "\"");
        return 1;
    };
    b2Filter filter;
    filter.categoryBits = bit(layer);
    // With no names the mask keeps b2Filter's default of all 16 bits, so layers named later are
    // met too.
    if (!meets.empty()) {
        filter.maskBits = 0;
        for (const std::string& name : meets) filter.maskBits |= bit(name);
    }
    return filter;
}

Collider2D* PhysicsSystem::colliderForKey(FixtureKey key) const {
    auto it = fixtures_.find(key);
    return it == fixtures_.end() ? nullptr : it->second;
}

void PhysicsSystem::physicsStep(World& world, float stepSeconds) {
    ++stepCount_;
    // Must precede setOwnOverlaps and Step, since both add to the begin list cleared here.
    contacts_.beginStep(stepCount_);
    syncBeforeStep();
    // Tested with the poses the bodies have before Step, so a move by a kinematic body's velocity
    // shows in these pairs one step later.
    contacts_.setOwnOverlaps(ownSensorOverlaps());
    world_.Step(stepSeconds, kVelocityIterations, kPositionIterations);
    writeBack();
    dispatchContacts();
}

void PhysicsSystem::syncBeforeStep() {
    // Indexes, not iterators: syncing never adds or removes components, but
    // it may remake fixtures.
    for (std::size_t i = 0; i < rigidbodies_.size(); ++i) rigidbodies_[i]->syncBeforeStep();
    // Rebuilt each step: a fixture remade by the sync would leave its old pointer dangling here.
    nonDynamicSensors_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        c->syncBeforeStep();
        if (c->isNonDynamicSensor()) nonDynamicSensors_.push_back(c->fixture());
    }
}

std::set<FixturePair> PhysicsSystem::ownSensorOverlaps() {
    std::set<FixturePair> pairs;
    if (nonDynamicSensors_.empty()) return pairs;
    for (auto [a, b] : findNonDynamicSensorOverlaps(world_, nonDynamicSensors_)) {
        FixtureKey ka = a->GetUserData().pointer, kb = b->GetUserData().pointer;
        Collider2D* ca = colliderForKey(ka);
        Collider2D* cb = colliderForKey(kb);
        // Colliders of one object never meet each other.
        if (!ca || !cb || &ca->object() == &cb->object()) continue;
        // Two sensors can find each other from both sides; keys (7, 3) and (3, 7) both become {3,
        // 7}, and the set keeps one.
        pairs.insert(FixturePair::of(ka, kb));
    }
    return pairs;
}

void PhysicsSystem::writeBack() {
    for (Rigidbody2D* r : rigidbodies_) r->writeBack();
}

void PhysicsSystem::dispatchContacts() {
    // Copies: hooks may switch colliders off or on, which changes the records.
    std::vector<ContactTracker::Begin> begins = contacts_.begins();
    // Pairs begun in this step are not in this list, so a pair never gets enter and stay in one
    // step.
    std::vector<FixturePair> stays = contacts_.stayingSensorPairs();
    auto exists = [this](const Collider2D* c) { return colliderExists(c); };
    for (const ContactTracker::Begin& begin : begins) {
        // Looked up anew for every pair: an earlier hook may have removed a fixture.
        Collider2D* a = colliderForKey(begin.pair.a);
        Collider2D* b = colliderForKey(begin.pair.b);
        if (!a || !b) continue;
        dispatchContact(*a, *b, begin.sensor ? ContactKind::TriggerEnter : ContactKind::Collision,
                        exists);
    }
    for (const FixturePair& pair : stays) {
        Collider2D* a = colliderForKey(pair.a);
        Collider2D* b = colliderForKey(pair.b);
        // Both keys can still resolve after the pair has ended, so the record is asked too.
        if (!a || !b || !contacts_.touching(pair)) continue;
        dispatchContact(*a, *b, ContactKind::TriggerStay, exists);
    }
}

PhysicsSystem& physicsSystem(World& world) {
    if (auto* system = world.system<PhysicsSystem>()) return *system;
    return *static_cast<PhysicsSystem*>(world.addSystem(std::make_unique<PhysicsSystem>()));
}

}  // namespace engine
