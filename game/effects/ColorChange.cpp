/*
 * Works the colour out afresh from the clock in each frame instead of stepping it, so no error
 * builds up over time.
 */
#include "game/effects/ColorChange.h"

#include <algorithm>

#include "engine/components/image_widget.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/world.h"
#include "game/effects/ping_pong.h"

namespace lilyhop {

float ColorChange::blendAt(double t, float speed) {
    // With speed 2, t = 1.5 gives 1.5, capped to 1, and t = 3.5 gives 0.5 on the way down.
    return std::min(1.0f, pingPong(t, speed));
}

engine::Drawable* ColorChange::target() const {
    if (isUI) return object().getComponent<engine::ImageWidget>();
    return object().getComponent<engine::SpriteRenderer>();
}

void ColorChange::start() {
    if (engine::Drawable* d = target()) InitialColor = d->color();
}

void ColorChange::update(float) {
    engine::Drawable* d = target();
    if (!d) return;
    d->setColor(engine::lerp(InitialColor, ActiveColor, blendAt(world().time(), lerpSpeed)));
}

}  // namespace lilyhop
