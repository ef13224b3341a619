/*
 * Counts real seconds without input and starts the demonstration when they reach idleTime. A raw
 * listener latches key and button presses between frames; update combines that latch with the
 * pointer press count and the selection, each compared with the previous frame's value. Any
 * change, or a watched panel that is not at home, puts the count back to 0.
 */
#include "game/frontend/AttractMode.h"

#include <cmath>

#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/tween/tween.h"
#include "game/frontend/attract_demo.h"

namespace lilyhop {

void AttractMode::onEnable() {
    idle_ = 0;
    pointerPresses_ = engine::UiSelection::pointerPressCount(world());
    listener_ = world().input().addRawListener([this](const engine::RawInputEvent& e) {
        if (e.down) pressed_ = true;
    });
}

void AttractMode::onDisable() {
    world().input().removeRawListener(listener_);
    listener_ = 0;
}

void AttractMode::start() {
    if (const engine::SceneObject* panel = watchPanel.get()) panelHomeX_ = panel->position().x;
    lastSelected_ = engine::UiSelection::selected(world());
}

bool AttractMode::watchedPanelHome() const {
    const engine::SceneObject* panel = watchPanel.get();
    // A reference whose object has since been destroyed keeps a non-zero generation, so it yields
    // false and the count stays at 0.
    if (!panel) return watchPanel.id().generation == 0;  // none named: the whole scene counts
    if (!panel->activeInHierarchy() || engine::tweenCount(*panel) != 0 ||
        std::fabs(panel->position().x - panelHomeX_) >= 0.01f)
        return false;
    // A dialog over the panel: another panel holds the keys (options, a
    // notice), or the selection sits on a widget outside the panel (the
    // scores board selects its own continue button).
    const engine::SceneObject* top = engine::UiSelection::topPanel(world());
    if (top && top != panel) return false;
    for (const engine::SceneObject* s = engine::UiSelection::selected(world()); s; s = s->parent())
        if (s == panel) return true;
    // No selection at all still counts as home; one outside the panel does not.
    return !engine::UiSelection::selected(world());
}

void AttractMode::update(float) {
    // Returning before the latch is cleared means a press made during the demonstration still
    // counts as a touch in the next update that gets past here.
    if (AttractDemo::running(world())) return;
    const std::uint64_t presses = engine::UiSelection::pointerPressCount(world());
    engine::SceneObject* selected = engine::UiSelection::selected(world());
    const bool touched = pressed_ || presses != pointerPresses_ || selected != lastSelected_.get();
    pressed_ = false;
    pointerPresses_ = presses;
    lastSelected_ = selected;
    if (touched || !watchedPanelHome()) {
        idle_ = 0;
        return;
    }
    idle_ += world().unscaledDeltaTime();
    if (idle_ < idleTime) return;
    idle_ = 0;
    AttractDemo::begin(world(), demoScene, returnScene, Prf_Banner);
}

}  // namespace lilyhop
