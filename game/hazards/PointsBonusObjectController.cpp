/*
 * Start sets up the ring animations and two delayed calls, which then run without further help
 * from the frame step. The launch pushes the body found at start, and the later fade arms a
 * deadline that the frame step polls to remove the object.
 */
#include "game/hazards/PointsBonusObjectController.h"

#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"

namespace lilyhop {

namespace {
constexpr float kWideSide = 0.00875f;    // sideways push of directions 0 and 1
constexpr float kNarrowSide = 0.00375f;  // sideways push of directions 2 and 3
constexpr float kUpward = 0.00875f;      // upward push of every direction
}  // namespace

void PointsBonusObjectController::start() {
    rb = object().getComponent<engine::Rigidbody2D>();
    if (engine::SceneObject* r = ring.get()) {
        engine::rotateBy(*r, {.y = kRingTurns},
                         {.time = kRingSpinTime, .ease = engine::Ease::easeOutCubic});
    }
    if (engine::SceneObject* fx = ringEffect.get()) {
        const float s = isPower ? kPowerPulseScale : kPulseScale;
        // One set of timings serves both tweens, so growth and fade stay in step and restart
        // together.
        const engine::TweenArgs pulse{
            .time = kPulseTime, .ease = engine::Ease::linear, .loop = engine::Loop::loop};
        engine::scaleTo(*fx, engine::xy(s, s), pulse);
        engine::fadeTo(*fx, 0, pulse);
    }
    invoke("LaunchObject", kLaunchDelay);
    invoke("Disappear", kDisappearDelay);
}

void PointsBonusObjectController::update(float) {
    // The deadline is armed only by Disappear; until then polling has nothing to remove.
    end_.poll(world());
}

engine::Vec2 PointsBonusObjectController::secondLaunchForce(int direction) {
    switch (direction) {
        case 0:
            return {-kWideSide, kUpward};
        case 1:
            return {kWideSide, kUpward};
        case 2:
            return {-kNarrowSide, kUpward};
        // Takes direction 3, and any value outside the range as well.
        default:
            return {kNarrowSide, kUpward};
    }
}

void PointsBonusObjectController::LaunchObject() {
    // The upper bound is exclusive, so the draw gives 0 to 3, each equally likely.
    randomLaunchDirection = session().random().integer(0, kDirections);
    if (engine::Rigidbody2D* body = rb.get())
        body->addForce(secondLaunchForce(randomLaunchDirection));
}

void PointsBonusObjectController::Disappear() {
    engine::fadeTo(object(), 0, {.time = kFadeTime, .ease = engine::Ease::linear});
    // Same length as the fade, so the object goes as it reaches alpha 0: 10 + 1 = 11 s after
    // start.
    end_.arm(object(), kFadeTime);
}

}  // namespace lilyhop
