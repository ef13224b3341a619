#pragma once
// Where recognised touch gestures go: the runner that owns the touch screen
// raises them, the game's direction buttons listen. Gestures are delivered at
// once, on the game thread, like pointer presses on widgets. Each world has
// its own hub (World::gestures()).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/gesture_recognizer.h"

namespace engine {

using GestureListener = std::function<void(Gesture)>;

class GestureHub {
  public:
    // Returns an id for removeListener. Listeners run in registration order.
    int addListener(GestureListener listener);
    // Unknown ids are ignored; safe inside a listener.
    void removeListener(int id);
    // Calls every listener registered when the call begins and still registered.
    void raise(Gesture gesture);

  private:
    std::vector<std::pair<int, std::shared_ptr<GestureListener>>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
