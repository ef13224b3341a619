#pragma once
// A circle collider of `radius` (local units, times the larger of the object's
// absolute world scale x and y) centred on `offset`.
#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    static constexpr const char* kTypeName = "CircleCollider2D";
    static void describe(TypeBuilder<CircleCollider2D>& t);

    float radius = 0.5f;  // local units; negative counts as positive

  protected:
    Vec2 extent() const override { return {radius, 0}; }
    b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const override;
    void fitShape(b2Shape& shape, Vec2 scale) const override;
};

}  // namespace engine
