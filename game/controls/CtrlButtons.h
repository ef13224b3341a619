#pragma once
// CtrlButtons: turns hop requests into the direction flags the frogs read
// (CtrlButtonsRecord::Up/Down/Left/Right). Requests come from the keyboard and
// gamepad through its own FrogCtrl, or from the on-screen arrow buttons bound
// to up()/down()/left()/right(); both go through the same hop gate.
//
// Hop gate: a request sets its flag only while canJump is true; every request
// closes the gate and schedules AllowJump after jumpRestrictionTime. A request
// that finds the gate closed is dropped and does not push back the opening:
// the gate opens when the first pending AllowJump runs. In retro stages
// (isRetroMode) the gate re-opens at once, so every request counts. The gate
// uses scaled time: while the time scale is 0 a closed gate stays closed.
//
// Touch gestures on the playfield (engine/input/gesture_hub.h) are requests
// too, while the component is enabled: a swipe asks for a hop that way, a
// tap for a hop forward. They pass the same gate as every other request, and
// count only in play: with a panel of the selection open (the pause dialog,
// the controls panel, the game-over panel) a touch beside its buttons is
// nothing.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/input/gesture_recognizer.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"
#include "game/controls/FrogCtrl.h"

namespace lilyhop {

class CtrlButtons : public engine::Component {
  public:
    // Its record, in the session (shared_state.h).
    CachedRecord<CtrlButtonsRecord> rec{*this};

    static constexpr const char* kTypeName = "CtrlButtons";
    static void describe(engine::TypeBuilder<CtrlButtons>& t) {
        t.field("isRetroMode", &CtrlButtons::isRetroMode);
        t.method("up", &CtrlButtons::up);
        t.method("down", &CtrlButtons::down);
        t.method("left", &CtrlButtons::left);
        t.method("right", &CtrlButtons::right);
        t.method("AllowJump", &CtrlButtons::AllowJump);
    }

    // This component's own input actions; made on creation.
    std::unique_ptr<FrogCtrl> frogControl;
    // The gate: a request sets its flag only while this is true.
    bool canJump = true;
    // Seconds (scaled time) the gate stays closed after a request.
    float jumpRestrictionTime = 0.2f;
    // Editor: the scene is a retro stage; the gate re-opens at once.
    bool isRetroMode = false;

    // Requests for a hop up (forward), down, left and right.
    void up();
    void down();
    void left();
    void right();
    // Opens the gate (delayed call).
    void AllowJump();

    // Clears the four flags and makes frogControl with its hop subscriptions.
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void request(bool& flag);
    void gesture(engine::Gesture g);

    int gestureListener_ = 0;
};

}  // namespace lilyhop
