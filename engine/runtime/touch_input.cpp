/*
 * Routes each touch either to the widget under it or to the gesture recogniser, and raises the
 * gestures that come out. down() makes that choice for a finger; move() and up() pass later events
 * to the recogniser, and a finished gesture goes through raise(), which records it before the hub
 * gets it.
 */
#include "engine/runtime/touch_input.h"

#include "engine/components/ui_selection.h"
#include "engine/input/gesture_hub.h"
#include "engine/runtime/replay_recorder.h"

namespace engine {

void TouchInput::down(World& world, long long finger, Vec2 point, float xMm, float yMm,
                      double seconds) {
    // Asked before the press is delivered, so the answer can't be altered by what the press does
    // to the widgets.
    const bool onWidget = UiSelection::widgetAt(world, point) != nullptr;
    recordPointerPress(world.session(), point);
    UiSelection::pointerPress(world, point);  // also counts the press for idle watchers
    if (onWidget) {
        recognizer_.cancel(finger);
        return;
    }
    recognizer_.down(finger, xMm, yMm, seconds);
}

void TouchInput::move(World& world, long long finger, float xMm, float yMm, double seconds) {
    if (auto g = recognizer_.move(finger, xMm, yMm, seconds)) raise(world, *g);
}

void TouchInput::up(World& world, long long finger, float xMm, float yMm, double seconds) {
    if (auto g = recognizer_.up(finger, xMm, yMm, seconds)) raise(world, *g);
}

void TouchInput::raise(World& world, Gesture gesture) {
    recordGesture(world.session(),
                  gesture);  // a session's replay raises it again on the same frame
    world.gestures().raise(gesture);
}

}  // namespace engine
