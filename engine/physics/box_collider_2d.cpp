/*
 * Turns the size, offset and world scale into a Box2D polygon, with fitShape serving both new
 * fixtures and resizing.
 */
#include "engine/physics/box_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    t.field("size", &BoxCollider2D::size);
    t.field("offset", &Collider2D::offset);
    t.field("isTrigger", &Collider2D::isTrigger);
    t.field("layer", &Collider2D::layer);
    t.field("meets", &Collider2D::meets);
}

b2Fixture* BoxCollider2D::createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const {
    b2PolygonShape shape;
    fitShape(shape, scale);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

void BoxCollider2D::fitShape(b2Shape& shape, Vec2 scale) const {
    // SetAsBox takes half extents: size 2 at scale -3 gives 3. The offset keeps the scale's sign,
    // so a mirrored object mirrors its collider's position.
    float hx = std::max(std::abs(size.x * scale.x) / 2, kMinExtent);
    float hy = std::max(std::abs(size.y * scale.y) / 2, kMinExtent);
    static_cast<b2PolygonShape&>(shape).SetAsBox(hx, hy,
                                                 b2Vec2(offset.x * scale.x, offset.y * scale.y), 0);
}

}  // namespace engine
