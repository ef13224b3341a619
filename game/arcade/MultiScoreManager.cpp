/*
 * Runs a draining meter as a two-state switch. The start step resets it; each update then drains
 * it, feeds it from requests and tests its ends. The bonus needs a full meter to begin and an
 * empty one to end, so it holds in between.
 */
#include "game/arcade/MultiScoreManager.h"

#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void MultiScoreManager::start() {
    engine::SceneObject* label = TEXT_X3isActive.get();
    if (!label) return;
    label->setActive(false);
    rec().multiIsAlive = false;
    engine::Slider* meter = slideObject.get();
    if (!meter) return;
    meter->setValue(0);
}

void MultiScoreManager::update(float dt) {
    // The copied text ends on its own clock, even once the meter is idle.
    bonusTextEnd_.poll(world());

    engine::Slider* meter = slideObject.get();
    if (!meter) return;
    // A dt of 0.03 takes 0.002 off. Draining before the request lets a step that reaches 1 meet
    // the test below undiminished.
    meter->setValue(meter->value() - dt / kDrainSeconds);  // the slider clamps at 0
    if (rec().plusMulti && !rec().multiIsAlive) {
        rec().plusMulti = false;
        meter->setValue(meter->value() + kStep);
    }
    if (meter->value() >= 1 && !rec().multiIsAlive) turnOn();
    if (meter->value() <= 0 && rec().multiIsAlive) {
        rec().multiIsAlive = false;
        if (engine::SceneObject* label = TEXT_X3isActive.get()) label->setActive(false);
    }
}

void MultiScoreManager::turnOn() {
    engine::instantiate(world(), SFX_MultiIsAlive, {0, 0, 0});
    engine::SceneObject* label = TEXT_X3isActive.get();
    if (!label) return;
    label->setActive(true);
    // Set before the text is copied, so the bonus stays on even when no copy is made.
    rec().multiIsAlive = true;
    engine::SceneObject* text = engine::instantiate(world(), TEXT_X3Bonus, {0, 0, 0});
    thisTextX3Bonus = text;
    if (!text) return;
    const engine::Ease linear = engine::Ease::linear;
    engine::fadeTo(*text, 0, {.time = 2.0f, .ease = linear});
    engine::moveBy(*text, engine::xy(0, 2), {.time = 2.0f, .ease = linear});
    engine::shakePosition(*text, {.x = 0.5f}, {.time = 0.5f, .ease = linear});
    // At 2.01 s the deadline falls just after the 2 s fade and rise.
    bonusTextEnd_.arm(*text, kBonusTextLife);
}

}  // namespace lilyhop
