/*
 * Plays a button's selection sound by instantiating a template, once the delayed AllowSfx has run
 * and while no arcade play is on.
 */
#include "game/frontend/UIbtnSlecSFX.h"

#include "engine/core/blueprint.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

void UIbtnSlecSFX::start() {
    invoke("AllowSfx", kQuietAtStart);
}

void UIbtnSlecSFX::AllowSfx() {
    canPlaySfx = true;
}

void UIbtnSlecSFX::plySFX() {
    if (!canPlaySfx || session().record<AppManagerRecord>().isPlaying) return;
    if (SFX_BtnSlec) engine::instantiate(world(), SFX_BtnSlec, {0, 0, 0});
}

}  // namespace lilyhop
