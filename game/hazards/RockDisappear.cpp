/*
 * Alternates between a wait counted frame by frame and a pattern run by delayed tweens and calls.
 * isSrking links them: startPattern sets it, which holds the clock, and RestartPattern clears it
 * and the clock.
 */
#include "game/hazards/RockDisappear.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void RockDisappear::start() {
    if (engine::SceneObject* zone = deathThing.get()) zone->setActive(false);
}

void RockDisappear::update(float dt) {
    if (!isSrking) tmr += dt;
    // Both limits must be passed: a delay of 3 still waits 5 s, a delay of 8 waits 8 s.
    if (tmr > kMinWait && !isSrking && tmr > delay) {
        if (engine::SceneObject* rock = mainRock.get()) startPattern(*rock);
    }
}

void RockDisappear::startPattern(engine::SceneObject& rock) {
    isSrking = true;
    auto at = [](float delaySeconds) {
        return engine::TweenArgs{.time = 0.0f, .delay = delaySeconds, .ease = engine::Ease::linear};
    };
    engine::scaleBy(rock, engine::xy(0.75f, 0.75f), at(0));
    engine::scaleBy(rock, engine::xy(0.5f, 0.5f), at(2));
    engine::scaleBy(rock, engine::xy(0, 0), at(4));
    // From here the scales are absolute, because multiplying the zero scale left at 4 s could not
    // bring the rock back.
    engine::scaleTo(rock, engine::xy(0.1f, 0.07f), at(11));
    engine::scaleTo(rock, engine::xy(0.15f, 0.11f), at(13));
    engine::scaleTo(rock, engine::xy(0.2f, 0.14f), at(15));
    invoke("showDeathThing", 4);
    invoke("turnOffDeathThing", 11);
    invoke("RestartPattern", kPatternTime);
}

void RockDisappear::showDeathThing() {
    if (engine::SceneObject* zone = deathThing.get()) zone->setActive(true);
}

void RockDisappear::turnOffDeathThing() {
    if (engine::SceneObject* zone = deathThing.get()) zone->setActive(false);
}

void RockDisappear::RestartPattern() {
    isSrking = false;
    tmr = 0;
}

}  // namespace lilyhop
