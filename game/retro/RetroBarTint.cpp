/*
 * Reads the bar on every update; exactly at lowBelow, 0.25 by default, lowColor already applies.
 */
#include "game/retro/RetroBarTint.h"

namespace lilyhop {

void RetroBarTint::update(float) {
    engine::Slider* slider = bar.get();
    engine::ImageWidget* image = fill.get();
    if (!slider || !image) return;
    image->setColor(slider->normalized() > lowBelow ? normalColor : lowColor);
}

}  // namespace lilyhop
