/*
 * Starts the scaling tween and, if asked, a separate deadline of the same length; the two are not
 * linked, so their times must match.
 */
#include "game/effects/Effect_Scale.h"

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void Effect_Scale::start() {
    const engine::Axes target =
        isCustom ? engine::xy(custom_Xamnt, custom_Yamnt) : engine::xy(scaleAmount, scaleAmount);
    engine::scaleTo(object(), target, {.time = time, .ease = engine::Ease::linear});
    if (shouldDestroy) end_.arm(object(), time);
}

void Effect_Scale::update(float) {
    // An unarmed deadline ignores the poll, so shouldDestroy needs no second check here.
    end_.poll(world());
}

}  // namespace lilyhop
