/*
 * Runs two independent timers from start, one for the scene load and one for the loading text, so
 * the shorter delay fires first.
 */
#include "game/frontend/ScreenMang.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/services/LeaderboardManager.h"

namespace lilyhop {

void ScreenMang::start() {
    invoke("loadScene", time);
    if (engine::SceneObject* text = TEXT_Loading.get()) text->setActive(false);
    invoke("loadingText", kLoadingTextDelay);
    world().setFrameRateTarget(kFrameRate);
    if (signInGameCenter) LeaderboardManager::AuthenticateToGameCenter();
}

void ScreenMang::loadScene() {
    // With no scene name the splash stays up, and the text still appears.
    if (!sceneString.empty()) world().requestSceneLoad(sceneString);
}

void ScreenMang::loadingText() {
    if (engine::SceneObject* text = TEXT_Loading.get()) text->setActive(true);
}

}  // namespace lilyhop
