/*
 * Routes two inputs to one click on this object's button: the selection's back input and the pad's
 * east button. Both listeners capture this object, so they are added on enable and removed on
 * disable.
 */
#include "game/frontend/BackKeyButton.h"

#include "engine/components/button.h"
#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace lilyhop {

bool BackKeyButton::pressButton() {
    auto* button = object().getComponent<engine::Button>();
    if (!button || !button->canPress()) return false;
    button->click();
    return true;
}

void BackKeyButton::onEnable() {
    backListener_ = engine::UiSelection::addBackListener(world(), [this] { pressButton(); });
    eastListener_ = world().input().addRawListener([this](const engine::RawInputEvent& e) {
        // Raw events arrive whether or not a panel is open, so the panel check has to be made
        // here.
        if (e.down && e.control == "buttonEast" && !engine::UiSelection::topPanel(world()))
            pressButton();
    });
}

void BackKeyButton::onDisable() {
    engine::UiSelection::removeBackListener(world(), backListener_);
    world().input().removeRawListener(eastListener_);
    backListener_ = eastListener_ = 0;
}

}  // namespace lilyhop
