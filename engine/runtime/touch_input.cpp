#include "engine/runtime/touch_input.h"

#include "engine/components/ui_selection.h"
#include "engine/input/gesture_hub.h"
#include "engine/runtime/replay_recorder.h"

namespace engine {

void TouchInput::down(Session& session, long long finger, Vec2 world, float xMm, float yMm,
                      double seconds) {
    const bool onWidget = UiSelection::widgetAt(world) != nullptr;
    recordPointerPress(session, world);
    UiSelection::pointerPress(world);  // also counts the press for idle watchers
    if (onWidget) {
        recognizer_.cancel(finger);
        return;
    }
    recognizer_.down(finger, xMm, yMm, seconds);
}

void TouchInput::move(Session& session, long long finger, float xMm, float yMm, double seconds) {
    if (auto g = recognizer_.move(finger, xMm, yMm, seconds)) raise(session, *g);
}

void TouchInput::up(Session& session, long long finger, float xMm, float yMm, double seconds) {
    if (auto g = recognizer_.up(finger, xMm, yMm, seconds)) raise(session, *g);
}

void TouchInput::raise(Session& session, Gesture gesture) {
    recordGesture(session, gesture);  // a session's replay raises it again on the same frame
    raiseGesture(gesture);
}

}  // namespace engine
