#pragma once
// TankManager: a tank that shuttles half a unit back and forth and fires
// shells, each on its own random clock.
//  - Movement clock: the first movement comes 3, 4 or 5 s after start, then
//    a new wait of 3, 4 or 5 s is drawn at each movement. A movement runs the
//    track animation for 2 s and moves the tank by -0.5 (from the start
//    position) or +0.5 (back to it) along its own x axis over 2 s, linear.
//  - Fire clock: a wait of 4 to 7 whole seconds, redrawn at each shot; a
//    shot copies `bullet` at the x and y of `firePosition`, at depth 80.
// Both clocks compare with "at least", so a wait of 3 s fires in the first
// frame at or past 3 s. The tank runs from the start of its scene; it does
// not look at the stage manager's playing flag.
//
// Scene set-up: the track animation is an Animator on the tank or one of its
// children. A missing animator, muzzle or shell template skips only what it
// is needed for; the clocks go on.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class Animator;
}

namespace lilyhop {

class TankManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TankManager";
    static void describe(engine::TypeBuilder<TankManager>& t) {
        t.field("isMoveRight", &TankManager::isMoveRight);
        t.field("isMoveLeft", &TankManager::isMoveLeft);
        t.field("bullet", &TankManager::bullet);
        t.field("firePosition", &TankManager::firePosition);
        t.method("turnOffAnimator", &TankManager::turnOffAnimator);
    }

    // Length of one shuttle move (world units along the tank's own x axis)
    // and the time it and the track animation take (s).
    static constexpr float kShuttleDistance = 0.5f;
    static constexpr float kShuttleTime = 2;
    // Depth of the shells.
    static constexpr float kShellDepth = 80;

    // ---- editor fields
    bool isMoveRight = false;        // enables the shuttle
    bool isMoveLeft = false;         // also enables the shuttle (see TankManager.cpp for both)
    engine::TemplateRef bullet;      // the shell
    engine::ObjectRef firePosition;  // muzzle point where shells appear

    // ---- working state
    engine::CompRef<engine::Animator> thsAnimator;  // track animation (start step)
    float timer = 0;                                // movement clock, s
    float mveIntervalTime = 0;                      // current wait between movements, s (3, 4 or 5)
    int currPosit = 0;                              // 0: at the start position; 1: shifted by -0.5
    float fireTimer = 0;                            // fire clock, s
    float fireInterval = 0;                         // current wait between shots, s (4 to 7)

    void start() override;
    void update(float dt) override;

    // Delayed call: pauses the track animation at the end of a movement.
    void turnOffAnimator();

  private:
    void move();
    // Flips currPosit and returns the move along x it asks for.
    float shuttleStep();
    void fire();
};

}  // namespace lilyhop
