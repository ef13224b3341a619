#include "engine/components/button.h"

#include <algorithm>
#include <cmath>

#include "engine/components/call_binding.h"
#include "engine/components/image_widget.h"
#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Smallest change of a colour channel that reads as "selected" at a glance.
constexpr float kVisibleStep = 0.2f;

float largestStep(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

}  // namespace

Color Button::selectedLook(Color base, Color normal, Color selected) {
    const Color shown{base.r * normal.r, base.g * normal.g, base.b * normal.b, base.a * normal.a};
    const Color tinted{base.r * selected.r, base.g * selected.g, base.b * selected.b,
                       base.a * selected.a};
    if (largestStep(shown, tinted) >= kVisibleStep) return tinted;
    // The tint hardly shows on this colour (a yellow tint on a yellow
    // button): a light button darkens, a dark one lightens.
    const float light = 0.2126f * shown.r + 0.7152f * shown.g + 0.0722f * shown.b;
    if (light > 0.5f) return {shown.r * 0.7f, shown.g * 0.7f, shown.b * 0.7f, tinted.a};
    auto lift = [](float c) { return c + (1 - c) * 0.45f; };
    return {lift(shown.r), lift(shown.g), lift(shown.b), tinted.a};
}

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
    if (ImageWidget* img = object().getComponent<ImageWidget>()) base_ = img->color();
    if (selectOnStart) UiSelection::select(&object());
}

void Button::update(float) {
    // Presses show even while the game is paused, so use unscaled time.
    if (pressedFor_ > 0) pressedFor_ -= world().unscaledDeltaTime();
    ImageWidget* img = object().getComponent<ImageWidget>();
    if (!img) return;
    Color look = normalColor;
    if (!interactable) {
        look = disabledColor;
    } else if (pressedFor_ > 0) {
        look = pressedColor;
    } else if (UiSelection::selected() == &object()) {
        img->setColor(selectedLook(base_, normalColor, selectedColor));
        return;
    }
    img->setColor({base_.r * look.r, base_.g * look.g, base_.b * look.b, base_.a * look.a});
}

}  // namespace engine
