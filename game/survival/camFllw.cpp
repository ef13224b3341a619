/*
 * Moves the camera with the frog while a session switch is on. The switch outlives scene loads, so
 * start clears it before the first update can act on an old value.
 */
#include "game/survival/camFllw.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

void camFllw::start() {
    camFllwFollow::in(session()).cnFoll = false;
    invoke("FndPlyr", 0.15f);
}

void camFllw::FndPlyr() {
    frog = world().findWithTag("Player");
}

void camFllw::update(float) {
    if (!camFllwFollow::in(session()).cnFoll) return;
    const engine::SceneObject* target = frog.get();
    // Without a frog, before the lookup or after its removal, the camera stays where it is.
    if (!target) return;
    object().setPosition({0, target->position().y + yOffs, object().position().z});
}

}  // namespace lilyhop
