#include "engine/physics/body_link.h"

#include "engine/core/scene_object.h"

namespace engine {

void BodyLink::create(b2World& world, b2BodyType type, const SceneObject& object) {
    b2BodyDef def;
    def.type = type;
    Vec3 p = object.position();
    def.position.Set(p.x, p.y);
    def.angle = object.euler().z * kDegToRad;
    // Box2D skips sensor pairs in which no body is awake: keep every body awake.
    def.allowSleep = false;
    def.awake = true;
    body = world.CreateBody(&def);
    remember(object);
}

void BodyLink::destroy(b2World& world) {
    if (!body) return;
    world.DestroyBody(body);
    body = nullptr;
}

bool BodyLink::pullFrom(const SceneObject& object) {
    if (!body) return false;
    Vec3 p = object.position();
    float angle = object.euler().z;
    if (p.x == lastPosition.x && p.y == lastPosition.y && angle == lastAngle) return false;
    body->SetTransform(b2Vec2(p.x, p.y), angle * kDegToRad);
    lastPosition = {p.x, p.y};
    lastAngle = angle;
    return true;
}

void BodyLink::pushTo(SceneObject& object, bool writeAngle) {
    if (!body) return;
    const b2Vec2& b = body->GetPosition();
    Vec3 p = object.position();
    // Bodies at rest (and angles that did not turn) need no write.
    if (p.x != b.x || p.y != b.y) object.setPosition({b.x, b.y, p.z});
    if (writeAngle) {
        Vec3 e = object.euler();
        const float angle = body->GetAngle() / kDegToRad;
        if (e.z != angle) object.setEuler({e.x, e.y, angle});
    }
    if (!object.parent()) {
        // A root holds exactly what was written.
        lastPosition = {b.x, b.y};
        lastAngle = object.localEuler().z;
        return;
    }
    // Read back rather than keep the written values: a child's local position
    // is derived through its parent and may round differently.
    remember(object);
}

void BodyLink::remember(const SceneObject& object) {
    Vec3 p = object.position();
    lastPosition = {p.x, p.y};
    lastAngle = object.euler().z;
}

}  // namespace engine
