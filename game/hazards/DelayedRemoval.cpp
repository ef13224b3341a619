/*
 * Keeps to one removal component per object by reusing one that is there, and queues a further
 * delayed call on it for each request.
 */
#include "game/hazards/DelayedRemoval.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

void DelayedRemoval::Remove() {
    world().destroy(&object());
}

void removeAfter(engine::SceneObject& object, float seconds) {
    if (object.isBeingDestroyed()) return;
    DelayedRemoval* removal = object.getComponent<DelayedRemoval>();
    if (!removal) removal = object.addComponent<DelayedRemoval>();
    // A negative time is raised to 0, so -2 acts like 0.
    removal->invoke("Remove", seconds > 0 ? seconds : 0.0f);
}

}  // namespace lilyhop
