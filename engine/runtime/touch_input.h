#pragma once
// Touches as the game sees them, shared by the window and the headless runner.
// A finger that goes down on a widget (any Image that catches hits: a button,
// a panel, a dimmed backdrop) presses that widget, as a click does, and is then
// the widget's: it makes no gesture. A finger on open playfield is followed by
// the gesture recogniser, whose swipes and taps are raised through the gesture
// hub to the direction buttons, which put them through the hop gate like keys.
#include "engine/base/math.h"
#include "engine/input/gesture_recognizer.h"

namespace engine {

class World;

class TouchInput {
  public:
    explicit TouchInput(GestureSettings settings = {}) : recognizer_(settings) {}

    // `world` is the world touched; `point` the touched point in world units
    // (for the widget test); (xMm, yMm) the same point on the glass in
    // millimetres. Presses and gestures are noted with the recorder of the
    // world's session.
    void down(World& world, long long finger, Vec2 point, float xMm, float yMm, double seconds);
    void move(World& world, long long finger, float xMm, float yMm, double seconds);
    void up(World& world, long long finger, float xMm, float yMm, double seconds);
    void clear() { recognizer_.clear(); }

  private:
    void raise(World& world, Gesture gesture);

    GestureRecognizer recognizer_;
};

}  // namespace engine
