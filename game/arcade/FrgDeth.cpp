/*
 * Runs a two-step effect: start hides the second part, then spins the first, and one delayed call
 * swaps them. Without the second part neither happens.
 */
#include "game/arcade/FrgDeth.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void FrgDeth::start() {
    engine::SceneObject* after = fdeFrog.get();
    if (!after) return;
    after->setActive(false);
    // The spin ends at 0.2 s, so the spinner rests 0.7 s before the swap.
    invoke("FdeFrg", kSwapDelay);
    engine::SceneObject* spinner = mainAnim.get();
    if (!spinner) return;
    engine::rotateBy(*spinner, {.z = kSpinTurns}, {.time = kSpinTime});
}

void FrgDeth::FdeFrg() {
    engine::SceneObject* spinner = mainAnim.get();
    if (!spinner) return;
    spinner->setActive(false);
    engine::SceneObject* after = fdeFrog.get();
    if (!after) return;
    after->setActive(true);
}

}  // namespace lilyhop
