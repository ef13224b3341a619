/*
 * Funnels keys, pads, on-screen buttons and touch into request(), which raises one of four flags
 * in the session's record. The action subscriptions are made once in onCreate, while onEnable and
 * onDisable switch the actions and the gesture listener on and off together. Both the gesture path
 * and request() stop while a panel is open.
 */
#include "game/controls/CtrlButtons.h"

#include "engine/components/ui_selection.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/input/gesture_hub.h"

namespace lilyhop {

void CtrlButtons::onCreate() {
    // The record lives in the session, so a flag raised before this component was created could
    // otherwise still be waiting there.
    rec().clearAll();
    frogControl = std::make_unique<FrogCtrl>(world());
    FrogCtrl::FrogControlActions map = frogControl->FrogControl();
    const auto performed = engine::ActionEvent::Performed;
    map.Jump_Forward()->subscribe(performed, [this](const engine::CallbackContext&) { up(); });
    map.Jump_Back()->subscribe(performed, [this](const engine::CallbackContext&) { down(); });
    map.Jump_Left()->subscribe(performed, [this](const engine::CallbackContext&) { left(); });
    map.Jump_Right()->subscribe(performed, [this](const engine::CallbackContext&) { right(); });
}

void CtrlButtons::onEnable() {
    if (frogControl) frogControl->Enable();
    // Zero means no listener is held, so enabling twice in a row registers only one and a swipe
    // asks for one hop.
    if (!gestureListener_)
        gestureListener_ =
            world().gestures().addListener([this](engine::Gesture g) { gesture(g); });
}

void CtrlButtons::onDisable() {
    if (frogControl) frogControl->Disable();
    world().gestures().removeListener(gestureListener_);
    gestureListener_ = 0;
}

void CtrlButtons::gesture(engine::Gesture g) {
    // With a dialog or panel open, a touch beside its buttons is not a hop.
    if (engine::UiSelection::topPanel(world())) return;
    switch (g) {
        case engine::Gesture::SwipeUp:
        case engine::Gesture::Tap:
            up();
            break;
        case engine::Gesture::SwipeDown:
            down();
            break;
        case engine::Gesture::SwipeLeft:
            left();
            break;
        case engine::Gesture::SwipeRight:
            right();
            break;
    }
}

void CtrlButtons::up() {
    request(rec().Up);
}
void CtrlButtons::down() {
    request(rec().Down);
}
void CtrlButtons::left() {
    request(rec().Left);
}
void CtrlButtons::right() {
    request(rec().Right);
}

void CtrlButtons::AllowJump() {
    canJump = true;
}

void CtrlButtons::request(bool& flag) {
    // While a dialog or panel is open its buttons own the keys: the arrows
    // move its selection and nothing is queued for the frog.
    if (engine::UiSelection::topPanel(world())) return;
    // The flag is set before the gate closes, since the gate decides whether this request counts.
    // With 0.2 s, a request at 0 s sets its flag, one at 0.1 s is dropped, and the gate opens at
    // 0.2 s.
    if (canJump) flag = true;
    canJump = false;
    invoke("AllowJump", jumpRestrictionTime);
    if (isRetroMode) canJump = true;
}

}  // namespace lilyhop
