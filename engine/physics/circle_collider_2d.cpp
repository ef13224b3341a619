/*
 * Builds a Box2D circle from the radius, offset and world scale, through the same fitShape for
 * creation and resizing.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& t) {
    t.field("radius", &CircleCollider2D::radius);
    t.field("offset", &Collider2D::offset);
    t.field("isTrigger", &Collider2D::isTrigger);
    t.field("layer", &Collider2D::layer);
    t.field("meets", &Collider2D::meets);
}

b2Fixture* CircleCollider2D::createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const {
    b2CircleShape shape;
    fitShape(shape, scale);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

void CircleCollider2D::fitShape(b2Shape& shape, Vec2 scale) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    // A circle cannot stretch, so the larger scale wins: radius 0.5 at scale (-2, 1) becomes 1,
    // while offset (1, 0) moves to (-2, 0).
    float s = std::max(std::abs(scale.x), std::abs(scale.y));
    circle.m_radius = std::max(std::abs(radius) * s, kMinExtent);
    circle.m_p.Set(offset.x * scale.x, offset.y * scale.y);
}

}  // namespace engine
