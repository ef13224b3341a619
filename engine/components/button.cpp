/*
 * A click starts a short timer and runs the bindings; update counts the timer down and recolours
 * the image each frame from its original colour and the current look.
 */
#include "engine/components/button.h"

#include "engine/components/call_binding.h"
#include "engine/components/image_widget.h"
#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

bool Button::canPress() const {
    return interactable && isActiveAndEnabled();
}

void Button::click() {
    if (!canPress()) return;
    pressedFor_ = 0.12f;
    runBindings(onClickTargets, onClickMethods, object().path() + " Button");
}

void Button::selected() {
    runBindings(onSelectTargets, onSelectMethods, object().path() + " Button");
}

void Button::start() {
    // Tinting starts from this stored colour, because multiplying the image's current one would
    // darken it further each frame. Colours set on the image later are therefore overwritten by
    // update.
    if (ImageWidget* img = object().getComponent<ImageWidget>()) base_ = img->color();
    if (selectOnStart) UiSelection::select(&object());
}

void Button::update(float) {
    // Presses show even while the game is paused, so use unscaled time.
    if (pressedFor_ > 0) pressedFor_ -= world().unscaledDeltaTime();
    ImageWidget* img = object().getComponent<ImageWidget>();
    if (!img) return;
    Color look = normalColor;
    // The order sets the priority: disabled hides pressed, and pressed hides selected.
    if (!interactable) {
        look = disabledColor;
    } else if (pressedFor_ > 0) {
        look = pressedColor;
    } else if (UiSelection::selected() == &object()) {
        look = selectedColor;
    }
    img->setColor({base_.r * look.r, base_.g * look.g, base_.b * look.b, base_.a * look.a});
}

}  // namespace engine
