/*
 * Delays the logo's shake and its optional sound through a call by name, so both begin in the same
 * frame.
 */
#include "game/frontend/LogoMgr.h"

#include "engine/core/blueprint.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void LogoMgr::start() {
    invoke("Shk", ShkDly);
}

void LogoMgr::Shk() {
    if (SFX_LogoShk) engine::instantiate(world(), SFX_LogoShk, {0, 0, 0});
    engine::shakePosition(object(), {.x = kShakeX}, engine::linearOver(kShakeTime));
}

}  // namespace lilyhop
