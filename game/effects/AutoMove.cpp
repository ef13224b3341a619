/*
 * Starts a relative slide and schedules the whoosh with the same delay, so the sound begins as the
 * object starts to move.
 */
#include "game/effects/AutoMove.h"

#include "engine/core/blueprint.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void AutoMove::start() {
    engine::moveBy(object(), engine::xy(xMov, yMov),
                   {.time = time, .delay = delay, .ease = engine::Ease::linear});
    invoke("playSFX", delay);
}

void AutoMove::playSFX() {
    if (SFX_WhooshEffect) engine::instantiate(world(), SFX_WhooshEffect, {0, 0, 0});
}

}  // namespace lilyhop
