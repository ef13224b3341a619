#pragma once
// DelayedRemoval: "destroy this object after so many seconds", for objects
// that are removed on another component's behalf (trail dots, the leaving
// saucer). removeAfter() puts the component on the object when it has none
// and schedules its `Remove` operation as a delayed call, so the removal
// belongs to the object itself: it still happens when the code that asked for
// it is gone, and of several pending removals the earliest one wins (a later
// request never postpones it). The call uses scaled time, so it waits out a
// pause, and it runs whether the object is active or not.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace engine {
class SceneObject;
}

namespace lilyhop {

class DelayedRemoval : public engine::Component {
  public:
    static constexpr const char* kTypeName = "DelayedRemoval";
    static void describe(engine::TypeBuilder<DelayedRemoval>& t) {
        t.method("Remove", &DelayedRemoval::Remove);
    }

    // Destroys the object at once (it is freed at the end of the frame).
    void Remove();
};

// Destroys `object` `seconds` of scaled time from now. 0 or less: in the next
// delayed-call pass (this frame's when asked from a per-frame step).
void removeAfter(engine::SceneObject& object, float seconds);

}  // namespace lilyhop
