/*
 * Helpers for lane objects: two work out a speed from mode and laps, the others push, place or
 * mirror an object.
 */
#include "game/hazards/lane_drift.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"

namespace lilyhop {

float lapSpeedScale(int lapsFinished) {
    const float s = 1 + kLapSpeedUp * float(lapsFinished > 0 ? lapsFinished : 0);
    return s < kMaxLapScale ? s : kMaxLapScale;
}

float raisedLaneSpeed(float speed, bool isRetro, int lapsFinished) {
    if (isRetro) return speed + kRetroSpeedRaise;
    // The raise is added before scaling, so it is multiplied by the lap scale too.
    return (speed + kArcadeSpeedRaise) * lapSpeedScale(lapsFinished);
}

void pushLaneObject(engine::Rigidbody2D& rb, float speed, bool left) {
    rb.addForce({left ? -2 * speed : 2 * speed, 0});
}

void setLaneX(engine::SceneObject& object, float x) {
    engine::moveTo(object, {.x = x}, {.time = 0.0f, .ease = engine::Ease::linear});
}

void faceTravel(engine::SceneObject& object, const std::string& drawnFacing, bool left) {
    if (drawnFacing != "left" && drawnFacing != "right") return;
    // Drawn left but travelling right gives true != false, so x scale turns negative. Taking fabs
    // first makes repeated calls keep the facing instead of flipping it back.
    const bool mirrored = (drawnFacing == "left") != left;
    engine::Vec3 scale = object.localScale();
    scale.x = mirrored ? -std::fabs(scale.x) : std::fabs(scale.x);
    object.setLocalScale(scale);
}

}  // namespace lilyhop
