#pragma once
// A box collider: a rectangle of `size` (local units, times the object's world
// scale) centred on `offset`, turning with its object.
#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    static constexpr const char* kTypeName = "BoxCollider2D";
    static void describe(TypeBuilder<BoxCollider2D>& t);

    Vec2 size{1, 1};  // width and height in local units; negative counts as positive

  protected:
    Vec2 extent() const override { return size; }
    b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const override;
    void fitShape(b2Shape& shape, Vec2 scale) const override;
};

}  // namespace engine
