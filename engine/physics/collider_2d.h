#pragma once
// Base of the 2D colliders: one Box2D fixture that exists while the collider
// is enabled and its object active in the hierarchy.
//
// The fixture goes on the body of the Rigidbody2D on the same object. An
// object without one gets a kinematic body of the collider's own that follows
// the object's transform (so a kill zone that is a child of a drifting object
// moves with it). Switching a collider off destroys its fixture and switching
// it on creates a fresh one, so a collider switched on over another counts as
// entering it in the next physics step.
//
// Shape sizes are in the object's local units, multiplied by its world scale
// (absolute lossy scale x and y). A change of scale, size or offset resizes the
// fixture in place before the next step, so touching pairs go on touching
// without a new entry. Changing isTrigger makes a new fixture (a new entry).
//
// Collision filtering: `layer` names the collider's layer and `meets` the
// layers it can touch (empty: every layer). Two colliders are tested against
// each other only when each one's layer is met by the other, so pairs that
// can never meet (movers of one lane) cost nothing in the physics step. The
// layer names become Box2D category bits (at most 16 names per world) when
// the fixture is made.
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/physics/body_link.h"
#include "engine/physics/contact_tracker.h"

namespace engine {

class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    // Editor fields (shared by the concrete colliders).
    bool isTrigger = false;  // a sensor: reports onTriggerEnter/Stay, no push
    Vec2 offset;             // shape centre from the object's origin, local units
    std::string layer = "Default";
    std::vector<std::string> meets;  // layers this one can touch; empty = all

    // The rigid body whose body carries this collider, or nullptr when the
    // collider has a body of its own (or no fixture now).
    Rigidbody2D* attachedRigidbody() const { return attachedRigidbody_; }
    // The Box2D fixture, nullptr while switched off.
    b2Fixture* fixture() const { return fixture_; }
    FixtureKey fixtureKey() const { return key_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    // ---- used by PhysicsSystem and Rigidbody2D
    // Creates the fixture on the object's Rigidbody2D body, or on an own body.
    void attach();
    // Destroys the fixture (and the own body, if any).
    void detach();
    // Before a step: follows the object's transform (own body only), resizes
    // the shape after a change of scale or size, remakes the fixture after a
    // change of isTrigger.
    void syncBeforeStep();
    // Whether the fixture is a sensor on a static or kinematic body. Read
    // from this component's own record, so the check after each sync touches
    // no fixture memory.
    bool isNonDynamicSensor() const;
    // The system is going away: forget every Box2D pointer.
    void forgetPhysics();

  protected:
    // The size fields of the concrete collider (local units), compared before
    // each step to notice edits.
    virtual Vec2 extent() const = 0;
    // Creates the fixture on `body` with `def` (shape left unset) for the
    // object's signed world scale.
    virtual b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const = 0;
    // Sets an existing fixture's shape (of the type createFixture made) for
    // the object's signed world scale.
    virtual void fitShape(b2Shape& shape, Vec2 scale) const = 0;

    // Smallest half-extent or radius of a shape in world units: Box2D needs a
    // positive area, so a collider scaled to 0 keeps a tiny shape.
    static constexpr float kMinExtent = 0.001f;

  private:
    Vec2 worldScale() const;

    PhysicsSystem* system_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    FixtureKey key_ = 0;
    Rigidbody2D* attachedRigidbody_ = nullptr;
    BodyLink ownBody_;  // used when the object has no Rigidbody2D
    // What the fixture was made with, to notice edits and scale tweens.
    Vec2 appliedScale_, appliedOffset_, appliedExtent_;
    bool appliedTrigger_ = false;
};

}  // namespace engine
