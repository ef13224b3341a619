/*
 * Queues up to three independent tweens at start: a move, a spin and a shake, each with its own
 * condition.
 */
#include "game/frontend/TitleTxtMve.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void TitleTxtMve::start() {
    const engine::TweenArgs fly{.time = tme, .delay = dly, .ease = engine::Ease::easeOutQuad};
    if (const engine::SceneObject* target = mveToPosit.get())
        engine::moveTo(object(), engine::xyz(target->position()), fly);
    if (shdRote) {
        engine::rotateBy(object(), {.y = 1},
                         {.time = 2 * tme, .delay = dly, .ease = engine::Ease::easeOutQuad});
    }
    // The shake's delay ignores dly and tme, so the text is at rest by then only if dly + tme is
    // at most 3 s.
    if (!dontShk)
        engine::shakePosition(object(), {.x = kShakeX},
                              engine::linearOver(kShakeTime, kShakeDelay));
}

}  // namespace lilyhop
