#pragma once
// A Box2D body together with the last transform the physics saw for the scene
// object it mirrors. Comparing the object's transform with that record tells
// whether game code or a tween moved the object since the physics last wrote
// or read it.
#include <box2d/box2d.h>

#include "engine/base/math.h"

namespace engine {

class SceneObject;

struct BodyLink {
    b2Body* body = nullptr;
    Vec2 lastPosition;    // object's world x, y (world units) as last written or read
    float lastAngle = 0;  // object's world z angle (degrees) as last written or read

    // Creates a body of the given type at the object's world position and z
    // angle and remembers that transform. Sleeping is off for the body.
    void create(b2World& world, b2BodyType type, const SceneObject& object);
    // Destroys the body (and its fixtures); safe when there is none.
    void destroy(b2World& world);

    // Moves the body to the object's transform when the object moved since
    // the last write or read. The velocity is kept. Returns true if it moved.
    bool pullFrom(const SceneObject& object);
    // Writes the body's x, y (and its angle when writeAngle) to the object,
    // keeping the object's z depth, and remembers the result.
    void pushTo(SceneObject& object, bool writeAngle);
    // Remembers the object's current transform as seen by the physics.
    void remember(const SceneObject& object);
};

}  // namespace engine
