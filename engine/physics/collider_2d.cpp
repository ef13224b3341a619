/*
 * Keeps one Box2D fixture in step with a component. attach and detach make and destroy it as the
 * collider is switched, and syncBeforeStep compares the live fields with the applied ones to
 * choose between no work, a resize and a remake. onCreate must run first, since attach does
 * nothing without a system.
 */
#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

Collider2D::~Collider2D() {
    if (system_) system_->removeCollider(this);
}

void Collider2D::onCreate() {
    system_ = &physicsSystem(world());
    system_->addCollider(this);
}

void Collider2D::onEnable() {
    attach();
}

void Collider2D::onDisable() {
    detach();
}

// Drops the pointers without destroying anything; with system_ null, the destructor and later
// attach or detach calls do nothing.
void Collider2D::forgetPhysics() {
    fixture_ = nullptr;
    ownBody_.body = nullptr;
    attachedRigidbody_ = nullptr;
    system_ = nullptr;
}

Vec2 Collider2D::worldScale() const {
    Vec3 s = object().lossyScale();
    return {s.x, s.y};
}

void Collider2D::attach() {
    // Makes a repeated call harmless: there is never a second fixture.
    if (!system_ || fixture_) return;
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = object().getComponent<Rigidbody2D>();
    // A Rigidbody2D that has no body yet is treated as absent, and the collider gets its own.
    if (rigidbody && rigidbody->body()) {
        body = rigidbody->body();
        attachedRigidbody_ = rigidbody;
    } else {
        ownBody_.create(system_->box2d(), b2_kinematicBody, object());
        body = ownBody_.body;
        attachedRigidbody_ = nullptr;
    }
    key_ = system_->registerFixture(this);
    b2FixtureDef def;
    def.isSensor = isTrigger;
    def.density = 1;  // the rigid body sets the density from its mass
    def.userData.pointer = key_;
    def.filter = system_->filterFor(layer, meets, object());
    appliedScale_ = worldScale();
    appliedOffset_ = offset;
    appliedExtent_ = extent();
    appliedTrigger_ = isTrigger;
    fixture_ = createFixture(*body, def, appliedScale_);
    if (attachedRigidbody_) attachedRigidbody_->refreshMass();
}

void Collider2D::detach() {
    if (!fixture_) return;
    // The key is unregistered while the fixture still exists; destroying an own body then takes
    // its fixture along.
    system_->unregisterFixture(key_);
    if (ownBody_.body) {
        ownBody_.destroy(system_->box2d());
    } else {
        fixture_->GetBody()->DestroyFixture(fixture_);
        if (attachedRigidbody_) attachedRigidbody_->refreshMass();
    }
    fixture_ = nullptr;
    attachedRigidbody_ = nullptr;
}

bool Collider2D::isNonDynamicSensor() const {
    if (!fixture_ || !appliedTrigger_) return false;
    if (ownBody_.body) return true;  // its own body is kinematic
    return attachedRigidbody_ && attachedRigidbody_->body() &&
           attachedRigidbody_->body()->GetType() != b2_dynamicBody;
}

void Collider2D::syncBeforeStep() {
    if (!fixture_) return;
    if (isTrigger != appliedTrigger_) {
        // A new fixture rather than SetSensor: Box2D would report the changed
        // kind of contact a step late.
        detach();
        attach();
        return;
    }
    // Does nothing for a collider on a rigid body, whose own body is null.
    ownBody_.pullFrom(object());
    Vec2 scale = worldScale();
    Vec2 size = extent();
    if (scale == appliedScale_ && offset == appliedOffset_ && size == appliedExtent_) return;
    appliedScale_ = scale;
    appliedOffset_ = offset;
    appliedExtent_ = size;
    fitShape(*fixture_->GetShape(), scale);
    // Re-placing the body at its own pose refreshes the fixture's broad-phase
    // box for the new shape; touching pairs keep their contacts.
    b2Body* body = fixture_->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());
    // The resized shape has a new area, so the mass data has to be worked out again.
    if (attachedRigidbody_) attachedRigidbody_->refreshMass();
}

}  // namespace engine
