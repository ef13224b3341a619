#include "game/controls/GamePaused.h"

#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/runtime/app_events.h"
#include "engine/tween/tween.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {
void GamePaused::onCreate() {
    frogControl = std::make_unique<FrogCtrl>();
    frogControl->FrogControl().PauseDialogue()->subscribe(
        engine::ActionEvent::Performed,
        [this](const engine::CallbackContext&) { showPauseDialogue(); });
    invoke("SetDefaultButtonSlec", kDefaultSelectDelay);
}

void GamePaused::onEnable() {
    if (frogControl) frogControl->Enable();
    if (!appListener_) {
        appListener_ = engine::addAppEventListener([this](engine::AppEvent e) {
            if (e == engine::AppEvent::FocusLost) openAtOnce();
        });
    }
}

void GamePaused::onDisable() {
    if (frogControl) frogControl->Disable();
    if (appListener_) engine::removeAppEventListener(appListener_);
    appListener_ = 0;
}

void GamePaused::openAtOnce() {
    if (!cnPress) return;
    // No tween: time stops now, and a tween would not run at time scale 0.
    const engine::Vec3 s = object().localScale();
    object().setLocalScale({kOpenScaleX, kOpenScaleY, s.z});
    StopTime();
    cnPress = false;
}

void GamePaused::showPauseDialogue() {
    if (!cnPress) return;
    engine::scaleTo(object(), engine::xy(kOpenScaleX, kOpenScaleY),
                    engine::linearOver(isRetro ? 0.0f : kOpenTime));
    engine::instantiate(SFX_ButtonPress, {0, 0, 0});
    // The game runs on until the panel is fully open, also in retro scenes.
    invoke("StopTime", kStopTimeDelay);
    cnPress = false;
}

void GamePaused::ExitNotPressed() {
    world().setTimeScale(1);
    engine::scaleTo(object(), engine::xy(0, 0), engine::linearOver(isRetro ? 0.0f : kCloseTime));
    engine::instantiate(SFX_ButtonPress, {0, 0, 0});
    invoke("ResetCnPress", kReopenDelay);
}

void GamePaused::ExitPressed() {
    world().setTimeScale(1);
    engine::instantiate(SFX_ButtonPress, {0, 0, 0});
    invoke("ExitToMenu", kExitDelay);
    // Stops the frog and the stage clock for the wait, in every mode.
    AppManagerRecord::isPlaying = false;
}

void GamePaused::SetDefaultButtonSlec() {
    engine::UiSelection::clear();
    engine::UiSelection::select(DefBttn.get());
}

void GamePaused::StopTime() {
    world().setTimeScale(0);
}

void GamePaused::ResetCnPress() {
    cnPress = true;
}

void GamePaused::ExitToMenu() {
    world().requestSceneLoad(kMenuScene);
}

}  // namespace lilyhop
