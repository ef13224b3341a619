#include "engine/runtime/touch_input.h"

#include "engine/components/ui_selection.h"
#include "engine/input/gesture_hub.h"
#include "engine/runtime/replay_recorder.h"

namespace engine {

void TouchInput::down(long long finger, Vec2 world, float xMm, float yMm, double seconds) {
    const bool onWidget = UiSelection::widgetAt(world) != nullptr;
    recordPointerPress(world);
    UiSelection::pointerPress(world);  // also counts the press for idle watchers
    if (onWidget) {
        recognizer_.cancel(finger);
        return;
    }
    recognizer_.down(finger, xMm, yMm, seconds);
}

void TouchInput::move(long long finger, float xMm, float yMm, double seconds) {
    if (auto g = recognizer_.move(finger, xMm, yMm, seconds)) raise(*g);
}

void TouchInput::up(long long finger, float xMm, float yMm, double seconds) {
    if (auto g = recognizer_.up(finger, xMm, yMm, seconds)) raise(*g);
}

void TouchInput::raise(Gesture gesture) {
    recordGesture(gesture);  // a session's replay raises it again on the same frame
    raiseGesture(gesture);
}

}  // namespace engine
