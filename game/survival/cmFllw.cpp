/*
 * Eases the camera's height toward the Player object found once at start.
 */
#include "game/survival/cmFllw.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

void cmFllw::start() {
    rec().cnFll = false;
    targ = world().findWithTag("Player");
}

void cmFllw::physicsStep() {
    const engine::SceneObject* frog = targ.get();
    if (!rec().cnFll || !frog) return;
    const engine::Vec3 at = object().position();
    targPos = {at.x, frog->position().y, at.z};
    // With the camera at 0 and the frog at 10, successive steps give 1, then 1.9.
    object().setPosition(at + (targPos - at) * kEase);
}

}  // namespace lilyhop
