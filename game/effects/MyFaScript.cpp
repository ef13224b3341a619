/*
 * Hands the whole fade to one tween at start and keeps no state of its own.
 */
#include "game/effects/MyFaScript.h"

#include "engine/tween/tween.h"

namespace lilyhop {

void MyFaScript::start() {
    engine::fadeTo(object(), 0,
                   {.time = disappearTime, .delay = dely, .ease = engine::Ease::linear});
}

}  // namespace lilyhop
