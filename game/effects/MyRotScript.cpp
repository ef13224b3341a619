/*
 * One looping tween does all the work; its amount of 1 means a full turn, not a degree.
 */
#include "game/effects/MyRotScript.h"

#include "engine/tween/tween.h"

namespace lilyhop {

void MyRotScript::start() {
    engine::rotateBy(object(), {.z = 1},
                     {.time = time, .ease = engine::Ease::linear, .loop = engine::Loop::loop});
}

}  // namespace lilyhop
