/*
 * Keeps a Box2D body for as long as the component is enabled and feeds it the editor fields. The
 * applied copies of the fields show what the body was last given, so syncBeforeStep can spot edits
 * without asking Box2D, and writeBack carries the stepped pose to the object. The wanted mass
 * reaches the body through its shapes: refreshMass derives one density from the mass and the total
 * shape area, and has to run again whenever shapes, body type or mass change.
 */
#include "engine/physics/rigidbody_2d.h"

#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"

namespace engine {

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& t) {
    t.field("bodyType", &Rigidbody2D::bodyType);
    t.field("mass", &Rigidbody2D::mass_);
    t.field("linearDrag", &Rigidbody2D::linearDrag);
    t.field("angularDrag", &Rigidbody2D::angularDrag);
    t.field("gravityScale", &Rigidbody2D::gravityScale);
    t.field("fixedRotation", &Rigidbody2D::fixedRotation);
}

Rigidbody2D::~Rigidbody2D() {
    if (system_) system_->removeRigidbody(this);
}

void Rigidbody2D::onCreate() {
    system_ = &physicsSystem(world());
    system_->addRigidbody(this);
}

void Rigidbody2D::onEnable() {
    if (!system_) return;
    // The body starts static and takes its type with the other settings, so
    // a bad bodyType is reported once.
    link_.create(system_->box2d(), b2_staticBody, object());
    // Every setting is given regardless of the applied copies, which may still match from a body
    // destroyed by an earlier onDisable.
    applySettings(true);
    // Colliders already on the object move from their own bodies to this one.
    for (const auto& c : object().components()) {
        auto* collider = dynamic_cast<Collider2D*>(c.get());
        if (!collider || collider->removed() || !collider->fixture()) continue;
        // A Box2D fixture stays on one body for life, so moving a collider means removing its
        // fixture and making another.
        collider->detach();
        collider->attach();
    }
    // applySettings ran while the body had no shapes; the density can only be worked out now.
    refreshMass();
}

void Rigidbody2D::onDisable() {
    if (!system_ || !link_.body) return;
    // Destroying a body frees its fixtures, so the colliders detach first. They attach again only
    // after the body is gone, so as not to land on it.
    std::vector<Collider2D*> carried;
    for (const auto& c : object().components()) {
        auto* collider = dynamic_cast<Collider2D*>(c.get());
        if (collider && collider->attachedRigidbody() == this) {
            collider->detach();
            carried.push_back(collider);
        }
    }
    link_.destroy(system_->box2d());
    // Colliders that stay on get bodies of their own.
    for (Collider2D* collider : carried)
        if (collider->isActiveAndEnabled()) collider->attach();
}

void Rigidbody2D::forgetPhysics() {
    // The body is not destroyed here, since the b2World frees its bodies itself.
    link_.body = nullptr;
    system_ = nullptr;
}

Vec2 Rigidbody2D::velocity() const {
    if (!link_.body) return {};
    const b2Vec2& v = link_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (link_.body) link_.body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Rigidbody2D::addForce(Vec2 force) {
    if (link_.body) link_.body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

b2BodyType Rigidbody2D::parsedType() {
    if (bodyType == "dynamic") return b2_dynamicBody;
    if (bodyType == "kinematic") return b2_kinematicBody;
    if (bodyType == "static") return b2_staticBody;
    logEngine("Rigidbody2D on " + object().path() + ": unknown bodyType \"" + bodyType +
              "\" (expected dynamic, kinematic or static); using dynamic");
    return b2_dynamicBody;
}

namespace {

// String equality without a library call: this runs for every body on every
// step, and the texts are a few letters long.
bool sameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

void Rigidbody2D::applySettings(bool all) {
    b2Body* body = link_.body;
    bool massChanged = all;
    if (all || !sameText(bodyType, appliedType_)) {
        b2BodyType type = parsedType();
        // The text is stored even when it is unknown: "dynamo" is reported once, then matches and
        // is not parsed again until it is edited or the component is enabled anew.
        appliedType_ = bodyType;
        if (body->GetType() != type) {
            body->SetType(type);
            // SetType makes Box2D recompute the mass from the fixtures, whose densities
            // refreshMass leaves alone while a body is not dynamic.
            massChanged = true;
        }
    }
    if (body->IsFixedRotation() != fixedRotation) {
        body->SetFixedRotation(fixedRotation);
        massChanged = true;
    }
    appliedFixedRotation_ = fixedRotation;
    if (all || mass_ != appliedMass_) {
        if (!(mass_ > 0) || !std::isfinite(mass_))
            logEngine("Rigidbody2D on " + object().path() + ": mass must be above 0 kg, got " +
                      std::to_string(mass_) + "; using 1 kg");
        appliedMass_ = mass_;
        massChanged = true;
    }
    if (all || linearDrag != appliedLinearDrag_) {
        body->SetLinearDamping(linearDrag);
        appliedLinearDrag_ = linearDrag;
    }
    if (all || angularDrag != appliedAngularDrag_) {
        body->SetAngularDamping(angularDrag);
        appliedAngularDrag_ = angularDrag;
    }
    if (all || gravityScale != appliedGravity_) {
        body->SetGravityScale(gravityScale);
        appliedGravity_ = gravityScale;
    }
    if (massChanged) refreshMass();
}

void Rigidbody2D::refreshMass() {
    b2Body* body = link_.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // A comparison with NaN is false, so NaN also falls back to 1 kg.
    float kg = mass_ > 0 && std::isfinite(mass_) ? mass_ : 1.0f;
    // Area of all shapes at density 1; the density that gives `kg` follows.
    float area = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData unit;
        f->GetShape()->ComputeMass(&unit, 1.0f);
        area += unit.mass;
    }
    if (area <= 0) {
        // No shapes: a point mass at the body's origin.
        b2MassData data;
        data.mass = kg;
        data.center.SetZero();
        // Without inertia, torque cannot turn the body.
        data.I = 0;
        body->SetMassData(&data);
        return;
    }
    // With 6 kg, a 2 x 1 box and a 1 x 1 box have area 3, so density 2 and masses 4 and 2.
    // SetDensity alone leaves the body's mass as it was until ResetMassData sums the fixtures.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(kg / area);
    body->ResetMassData();
}

void Rigidbody2D::syncBeforeStep() {
    if (!link_.body) return;
    // Only a body whose fields were edited is touched; the check reads this
    // component alone, not the body.
    if (mass_ != appliedMass_ || linearDrag != appliedLinearDrag_ ||
        angularDrag != appliedAngularDrag_ || gravityScale != appliedGravity_ ||
        fixedRotation != appliedFixedRotation_ || !sameText(bodyType, appliedType_))
        applySettings(false);
    link_.pullFrom(object());
}

void Rigidbody2D::writeBack() {
    // Step does not move a static body, so there is no new pose to copy.
    if (!link_.body || link_.body->GetType() == b2_staticBody) return;
    link_.pushTo(object(), !fixedRotation);
}

}  // namespace engine
