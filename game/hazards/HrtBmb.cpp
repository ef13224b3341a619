/*
 * Queues all its tweens at start, then a delayed call by name swaps the object for a burst effect
 * at the place it has reached.
 */
#include "game/hazards/HrtBmb.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace lilyhop {

using engine::linearOver;
using engine::xy;

void HrtBmb::start() {
    engine::moveTo(object(), {.y = 3}, linearOver(1));
    engine::scaleBy(object(), xy(0.65f, 0.65f), linearOver(1));
    // Waits out the 1 s shrink, so the size ends at 0.65 x 1.4 = 0.91 of the original.
    engine::scaleBy(object(), xy(1.4f, 1.4f), linearOver(0.1f, 1));
    invoke("LtOffBmb", 1.1f);
}

void HrtBmb::LtOffBmb() {
    engine::instantiate(world(), Exp_HrtBmb, object().position());
    world().destroy(&object());
}

}  // namespace lilyhop
