#pragma once
// PointsBonusObjectController: the behaviour of a points object itself.
// From its start step (time 0):
//  - `ring` spins 20 whole turns about its vertical (y) axis over 8 s,
//    easing out (easeOutCubic);
//  - `ringEffect` pulses twice a second: it scales to 4 in x and y (2 for the
//    power variant, `isPower`) over 0.5 s while fading to alpha 0 over the
//    same 0.5 s, both linear and restarting from the beginning each time;
//  - at 2 s (LaunchObject) one ordinary force for a single physics step
//    pushes it upwards again, on top of the velocity it has:
//      direction 0: (-0.00875, +0.00875)   direction 2: (-0.00375, +0.00875)
//      direction 1: (+0.00875, +0.00875)   direction 3: (+0.00375, +0.00875)
//  - at 10 s (Disappear) it fades out over 1 s, linear, and is destroyed
//    1 s later, unless the frog has taken it before.
// Scene set-up: the object carries a Rigidbody2D; the frog judges it by its
// tag on solid contact. Missing ring objects skip their animation; a missing
// body skips the second launch.
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/effects/destroy_deadline.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class PointsBonusObjectController : public engine::Component {
  public:
    static constexpr const char* kTypeName = "PointsBonusObjectController";
    static void describe(engine::TypeBuilder<PointsBonusObjectController>& t) {
        t.field("ring", &PointsBonusObjectController::ring);
        t.field("ringEffect", &PointsBonusObjectController::ringEffect);
        t.field("isPower", &PointsBonusObjectController::isPower);
        t.method("LaunchObject", &PointsBonusObjectController::LaunchObject);
        t.method("Disappear", &PointsBonusObjectController::Disappear);
    }

    static constexpr float kRingTurns = 20;       // whole turns of the ring spin
    static constexpr float kRingSpinTime = 8;     // seconds
    static constexpr float kPulseScale = 4;       // ring effect scale at the end of a pulse
    static constexpr float kPowerPulseScale = 2;  // the same for the power variant
    static constexpr float kPulseTime = 0.5f;     // seconds per pulse
    static constexpr float kLaunchDelay = 2;      // seconds from start to LaunchObject
    static constexpr float kDisappearDelay = 10;  // seconds from start to Disappear
    static constexpr float kFadeTime = 1;         // seconds of the fade-out, then destroyed
    static constexpr int kDirections = 4;

    // Editor fields.
    engine::ObjectRef ring;        // the spinning ring
    engine::ObjectRef ringEffect;  // the pulsing ring effect
    bool isPower = false;          // power variant: the pulse grows to 2 instead of 4

    // Working state (not editor fields).
    engine::CompRef<engine::Rigidbody2D> rb;  // own rigid body (start step)
    int randomLaunchDirection = 0;            // direction drawn by LaunchObject, 0..3

    void start() override;
    void update(float dt) override;

    // Second launch: one upward push in a direction drawn from 0..3.
    void LaunchObject();
    // Fades the object out over 1 s and destroys it 1 s later.
    void Disappear();

    // The second-launch force for direction 0..3 (newtons).
    static engine::Vec2 secondLaunchForce(int direction);

  private:
    DestroyDeadline end_;
};

}  // namespace lilyhop
