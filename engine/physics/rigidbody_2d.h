#pragma once
// A rigid body for the object it is on: the physics system moves the object
// with the body (x, y and z angle; the z depth is kept) and moves the body
// when code or a tween moves the object. The colliders on the same object are
// its shapes.
//
// The Box2D body exists while the component is enabled and its object active
// in the hierarchy: made in onEnable, destroyed in onDisable (and so on
// destruction). While there is no body, velocity() is (0, 0) and setVelocity
// and addForce do nothing.
//
// Editor fields may be changed at any time; the body takes them before the
// next physics step.
#include <box2d/box2d.h>

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/physics/body_link.h"

namespace engine {

class PhysicsSystem;

class Rigidbody2D : public Component {
  public:
    static constexpr const char* kTypeName = "Rigidbody2D";
    static void describe(TypeBuilder<Rigidbody2D>& t);

    ~Rigidbody2D() override;

    // "dynamic" (moved by forces and contacts), "kinematic" (moved only by its
    // velocity and by code), or "static" (moved only by code). Anything else is
    // reported as an engine error and taken as "dynamic".
    std::string bodyType = "dynamic";
    float linearDrag = 0;        // velocity damping, 1/s
    float angularDrag = 0.05f;   // angular velocity damping, 1/s
    float gravityScale = 1;      // multiplies the system's gravity for this body
    bool fixedRotation = false;  // the body never turns; its object keeps its angle

    // Mass in kg (editor field "mass", default 1). The colliders' density is
    // derived from it, so the body's mass is this whatever their size. Must
    // be above 0; a bad value is reported and 1 kg is used.
    float mass() const { return mass_; }
    void setMass(float kg) { mass_ = kg; }

    // Linear velocity in world units per second.
    Vec2 velocity() const;
    // Sets the linear velocity (ignored by static bodies).
    void setVelocity(Vec2 v);
    // An ordinary force in newtons (kg·units/s²) at the centre of mass, acting
    // for the next physics step only: alone, it changes the velocity by
    // force × step / mass.
    void addForce(Vec2 force);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    // ---- used by PhysicsSystem and Collider2D
    b2Body* body() const { return link_.body; }
    // Before a step: takes edited fields, follows a moved transform.
    void syncBeforeStep();
    // After a step: writes the body's pose to the object (not for static bodies).
    void writeBack();
    // Recomputes the fixtures' density after colliders were added, removed or
    // resized, so the body's mass stays mass().
    void refreshMass();
    // The system is going away: forget every Box2D pointer.
    void forgetPhysics();

  private:
    b2BodyType parsedType();
    // Gives the body the edited fields (all of them when `all`).
    void applySettings(bool all);

    float mass_ = 1;
    PhysicsSystem* system_ = nullptr;
    BodyLink link_;
    // The settings the body has now, to notice edits.
    std::string appliedType_;
    float appliedMass_ = 0, appliedLinearDrag_ = 0, appliedAngularDrag_ = 0, appliedGravity_ = 0;
    bool appliedFixedRotation_ = false;
};

}  // namespace engine
