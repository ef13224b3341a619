/*
 * Starts a pop-up's fade and drift once, as tweens, with the drift picked by the editor flags.
 */
#include "game/arcade/TEXT_FlyUp.h"

#include "engine/tween/tween.h"

namespace lilyhop {

void TEXT_FlyUp::start() {
    using engine::Ease;
    using engine::xy;
    engine::SceneObject& o = object();
    engine::fadeTo(o, 0, {.time = 2.0f, .ease = Ease::linear});
    const engine::TweenArgs drift{.time = 1.5f, .ease = Ease::linear};
    if (flyUp) {
        engine::moveBy(o, xy(0, 2), drift);
    } else if (!flyDown) {
        engine::moveBy(o, xy(-1.5f, 1.5f), drift);
    }
    if (flyDown) engine::moveBy(o, xy(0, -2), drift);
    // With flyUpRgt alone, the up-left drift has already been started above; this later call
    // replaces it.
    if (flyUpRgt) engine::moveBy(o, xy(2.5f, 2.5f), drift);
}

}  // namespace lilyhop
