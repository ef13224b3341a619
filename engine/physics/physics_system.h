#pragma once
// The 2D physics of a world, on Box2D. Created on first use by the physics
// components (physicsSystem(world)). Once per fixed physics step it:
//   1. brings bodies in line with transforms that code or tweens moved (the
//      velocity is kept), and takes edited component fields;
//   2. steps Box2D (8 velocity and 3 position iterations);
//   3. writes the poses of moving bodies back to their objects;
//   4. calls the contact hooks: for each pair that began touching in this step,
//      onTriggerEnter (either collider a trigger) or onCollision (both solid)
//      on every live component of both objects, each getting the other's
//      collider; then onTriggerStay for each trigger pair that touched before
//      this step and still does.
// Bodies never sleep. Box2D pairs fixtures only when one body is dynamic; the
// system tests trigger pairs of two non-dynamic bodies itself (except two
// static ones), so a collider without a rigid body still meets a kinematic
// one. Solid pairs of two non-dynamic bodies report nothing.
#include <box2d/box2d.h>

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/world_system.h"
#include "engine/physics/contact_tracker.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class World;

class PhysicsSystem : public WorldSystem {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // Gravity in world units per second², (0, -9.81) by default.
    Vec2 gravity() const;
    void setGravity(Vec2 g);

    void physicsStep(World& world, float stepSeconds) override;
    // Physics steps run so far.
    std::uint64_t stepCount() const { return stepCount_; }

    // The Box2D world (for inspection; bodies belong to the components).
    b2World& box2d() { return world_; }

    // ---- bookkeeping used by the components
    void addRigidbody(Rigidbody2D* body);
    void removeRigidbody(Rigidbody2D* body);
    void addCollider(Collider2D* collider);
    void removeCollider(Collider2D* collider);
    // A new key for a fixture of `collider`; store it in the fixture's user data.
    FixtureKey registerFixture(Collider2D* collider);
    void unregisterFixture(FixtureKey key);
    // The collider whose live fixture has the key, or nullptr.
    Collider2D* colliderForKey(FixtureKey key) const;
    // The Box2D filter of a collider on `layer` that touches the layers
    // `meets` (all when empty). Layer names get category bits in order of
    // first use; past 16 names a layer is reported and taken as the first.
    b2Filter filterFor(const std::string& layer, const std::vector<std::string>& meets,
                       const SceneObject& object);
    // Whether the collider has been created and not freed.
    bool colliderExists(const Collider2D* collider) const {
        return colliderSet_.count(collider) != 0;
    }

  private:
    // Brings every body and fixture in line with its components and notes
    // the sensors on non-dynamic bodies, in the same pass.
    void syncBeforeStep();
    std::set<FixturePair> ownSensorOverlaps();
    void writeBack();
    void dispatchContacts();

    b2World world_;
    ContactTracker contacts_;
    std::uint64_t stepCount_ = 0;
    FixtureKey nextKey_ = 1;
    // Every created component, in creation order (the sync order).
    std::vector<Rigidbody2D*> rigidbodies_;
    std::vector<Collider2D*> colliders_;
    std::unordered_set<const Collider2D*> colliderSet_;
    std::unordered_map<FixtureKey, Collider2D*> fixtures_;
    std::vector<std::string> layers_{"Default"};  // index = category bit
    // Sensor fixtures on static or kinematic bodies as of this step's sync;
    // kept between steps so the pass allocates nothing.
    std::vector<b2Fixture*> nonDynamicSensors_;
};

// The world's physics system, added on first use.
PhysicsSystem& physicsSystem(World& world);

}  // namespace engine
