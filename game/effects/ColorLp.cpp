/*
 * Waits for a flag, then in each frame derives one blended colour from the world clock and writes
 * it to the chosen drawables in a fixed order: image, sprite, text.
 */
#include "game/effects/ColorLp.h"

#include <algorithm>

#include "engine/components/image_widget.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/core/world.h"
#include "game/effects/ping_pong.h"

namespace lilyhop {

void ColorLp::start() {
    // Overwrites whatever dly held before, so the call below is scheduled with 0.
    dly = 0;
    invoke("Staart", dly);
}

void ColorLp::Staart() {
    cnLrp = true;
}

void ColorLp::update(float) {
    if (!cnLrp) return;
    // At clock 0.5 the blend is 0.5, at 1.2 it is capped at 1, and at 2.5 it is back to 0.5.
    const float f = std::min(1.0f, pingPong(world().time(), kHalfPeriod));
    lerpedColor = engine::lerp(col0, col1, f);

    engine::SceneObject& o = object();
    if (!isNotUI && !isTxt && !isTextUI) {
        auto* image = o.getComponent<engine::ImageWidget>();
        if (!image) return;
        image->setColor(lerpedColor);
    }
    if (isNotUI) {
        auto* renderer = o.getComponent<engine::SpriteRenderer>();
        if (!renderer) return;
        renderer->setColor(lerpedColor);
    }
    if (isTxt || isTextUI) {  // the world-space text and the text widget are one component
        auto* text = o.getComponent<engine::Text>();
        if (!text) return;
        text->setColor(lerpedColor);
    }
}

}  // namespace lilyhop
