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

bool Button::tintHardlyShows(Color base, Color normal, Color selected) {
    const Color shown{base.r * normal.r, base.g * normal.g, base.b * normal.b, 1};
    const Color tinted{base.r * selected.r, base.g * selected.g, base.b * selected.b, 1};
    return largestStep(shown, tinted) < kVisibleStep;
}

Color Button::selectedLook(Color base, Color normal, Color selected) {
    const Color shown{base.r * normal.r, base.g * normal.g, base.b * normal.b, base.a * normal.a};
    const Color tinted{base.r * selected.r, base.g * selected.g, base.b * selected.b,
                       base.a * selected.a};
    if (!tintHardlyShows(base, normal, selected)) return tinted;
    // The tint hardly shows on this colour (a yellow tint on a yellow
    // button): the button lights up towards white, or darkens where it is
    // too close to white for that to show.
    auto lift = [](float c) { return c + (1 - c) * 0.5f; };
    const Color lit{lift(shown.r), lift(shown.g), lift(shown.b), tinted.a};
    if (largestStep(shown, lit) >= kVisibleStep) return lit;
    return {shown.r * 0.6f, shown.g * 0.6f, shown.b * 0.6f, tinted.a};
}

Color Button::frameFor(Color look) {
    const float light = 0.2126f * look.r + 0.7152f * look.g + 0.0722f * look.b;
    return light > 0.5f ? Color{0.08f, 0.08f, 0.12f, 1} : Color{1, 1, 1, 1};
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
    if (selectOnStart) UiSelection::select(world(), &object());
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
    } else if (UiSelection::selected(world()) == &object()) {
        const Color shown = selectedLook(base_, normalColor, selectedColor);
        img->setColor(shown);
        // Where the tint alone would hardly show, a border marks the selection too.
        img->frameColor = tintHardlyShows(base_, normalColor, selectedColor) ? frameFor(shown)
                                                                             : Color{0, 0, 0, 0};
        return;
    }
    img->frameColor = {0, 0, 0, 0};
    img->setColor({base_.r * look.r, base_.g * look.g, base_.b * look.b, base_.a * look.a});
}

}  // namespace engine
