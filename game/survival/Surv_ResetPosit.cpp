/*
 * Places the object once, at start, so it does not follow later moves of the target.
 */
#include "game/survival/Surv_ResetPosit.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

void Surv_ResetPosit::start() {
    const engine::SceneObject* target = targObj.get();
    if (!target) return;
    object().setPosition({target->position().x + xOffst, object().position().y, 0});
}

}  // namespace lilyhop
