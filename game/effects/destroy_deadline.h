#pragma once
// DestroyDeadline: "destroy this object after so many seconds" for components
// that own no delayed call for it. Arm it with the delay; poll it from the
// per-frame step and it destroys the object in the first frame in which the
// world's scaled clock has reached the deadline (so it waits out a pause).
// A delay of 0 or less destroys in the first poll. The deadline is only
// checked when polled, so while the owner's object is inactive (no per-frame
// steps) it waits and is acted on in the first active frame past it.
#include "engine/core/object_ref.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace lilyhop {

class DestroyDeadline {
  public:
    // Sets the deadline `seconds` of scaled time from now for `object`
    // (replacing an earlier one).
    void arm(engine::SceneObject& object, float seconds);
    // Destroys the object when armed and due; true if it did. An object that
    // is already gone disarms it quietly.
    bool poll(const engine::World& world);
    bool armed() const { return armed_; }

  private:
    engine::ObjectRef target_;
    double due_ = 0;  // world time, seconds
    bool armed_ = false;
};

}  // namespace lilyhop
