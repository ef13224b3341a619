/*
 * Switches off the image widget alone, once; the object itself stays active, and without a widget
 * nothing happens.
 */
#include "game/effects/AutoTurnOffImage.h"

#include "engine/components/image_widget.h"
#include "engine/core/scene_object.h"

namespace lilyhop {

void AutoTurnOffImage::start() {
    if (auto* image = object().getComponent<engine::ImageWidget>()) image->setEnabled(false);
}

}  // namespace lilyhop
