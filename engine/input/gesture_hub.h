#pragma once
// Where recognised touch gestures go: the runner that owns the touch screen
// raises them, the game's direction buttons listen. Gestures are delivered at
// once, on the game thread, like pointer presses on widgets.
#include <functional>

#include "engine/input/gesture_recognizer.h"

namespace engine {

using GestureListener = std::function<void(Gesture)>;

// Returns an id for removeGestureListener. Listeners run in registration order.
int addGestureListener(GestureListener listener);
// Unknown ids are ignored; safe inside a listener.
void removeGestureListener(int id);
// Calls every listener registered when the call begins and still registered.
void raiseGesture(Gesture gesture);

}  // namespace engine
