/*
 * Loads the next scene either when the wait scheduled at start runs out or at the first press
 * after a frame has been shown. Key and pad presses come in through a raw listener that only sets
 * a flag, while pointer presses are found by comparing a running count; update polls both and
 * calls loadScene.
 */
#include "game/frontend/ScreenMang.h"

#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/services/LeaderboardManager.h"

namespace lilyhop {

void ScreenMang::onEnable() {
    shown_ = pressed_ = skipped_ = false;
    listener_ = world().input().addRawListener([this](const engine::RawInputEvent& e) {
        if (e.down && shown_) pressed_ = true;
    });
}

void ScreenMang::onDisable() {
    world().input().removeRawListener(listener_);
    listener_ = 0;
}

void ScreenMang::update(float) {
    const std::uint64_t presses = engine::UiSelection::pointerPressCount(world());
    // The first update comes after the first frame: from then on a press skips.
    if (shown_ && !skipped_ && (pressed_ || presses != pointerPresses_)) {
        // Keeps later presses from requesting the load again.
        skipped_ = true;
        loadScene();
    }
    shown_ = true;
    // Taken every update, so presses counted before the first one become the baseline and skip
    // nothing.
    pointerPresses_ = presses;
}

void ScreenMang::start() {
    invoke("loadScene", time);
    if (engine::SceneObject* text = TEXT_Loading.get()) text->setActive(false);
    invoke("loadingText", kLoadingTextDelay);
    world().setFrameRateTarget(kFrameRate);
    if (signInGameCenter) LeaderboardManager::AuthenticateToGameCenter();
}

void ScreenMang::loadScene() {
    if (!sceneString.empty()) world().requestSceneLoad(sceneString);
}

void ScreenMang::loadingText() {
    if (engine::SceneObject* text = TEXT_Loading.get()) text->setActive(true);
}

}  // namespace lilyhop
