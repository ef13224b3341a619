#include "game/controls/GamePaused.h"

#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/runtime/app_events.h"
#include "engine/tween/tween.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {
void GamePaused::onCreate() {
    frogControl = std::make_unique<FrogCtrl>(world());
    frogControl->FrogControl().PauseDialogue()->subscribe(
        engine::ActionEvent::Performed,
        [this](const engine::CallbackContext&) { showPauseDialogue(); });
}

void GamePaused::onDestroy() {
    // A leave that was under way ends with this scene.
    if (leaving) session().record<AppManagerRecord>().isGameOver = false;
}

void GamePaused::onEnable() {
    if (frogControl) frogControl->Enable();
    // The back input opens the dialog in play, as the pause button does.
    backListener = engine::UiSelection::addBackListener(world(), [this] { showPauseDialogue(); });
    if (!appListener_) {
        appListener_ = engine::addAppEventListener(session(), [this](engine::AppEvent e) {
            if (e == engine::AppEvent::FocusLost) openAtOnce();
        });
    }
}

void GamePaused::onDisable() {
    if (frogControl) frogControl->Disable();
    engine::UiSelection::removeBackListener(world(), backListener);
    backListener = 0;
    if (appListener_) engine::removeAppEventListener(session(), appListener_);
    appListener_ = 0;
}

void GamePaused::openAtOnce() {
    // One panel at a time, as for the pause button.
    if (!cnPress || engine::UiSelection::topPanel(world())) return;
    // No tween: time stops now, and a tween would not run at time scale 0.
    const engine::Vec3 s = object().localScale();
    object().setLocalScale({kOpenScaleX, kOpenScaleY, s.z});
    cnPress = false;
    // The dialog's buttons own the keys while it is open, from its default.
    SetDefaultButtonSlec();
    StopTime();
}

void GamePaused::showPauseDialogue() {
    // One panel at a time: not over the controls or the game-over panel.
    if (!cnPress || engine::UiSelection::topPanel(world())) return;
    engine::scaleTo(object(), engine::xy(kOpenScaleX, kOpenScaleY),
                    engine::linearOver(isRetro ? 0.0f : kOpenTime));
    engine::instantiate(world(), SFX_ButtonPress, {0, 0, 0});
    // The game runs on until the panel is fully open, also in retro scenes.
    invoke("StopTime", kStopTimeDelay);
    cnPress = false;
    // The dialog's buttons own the keys while it is open, from its default.
    SetDefaultButtonSlec();
}

void GamePaused::ExitNotPressed() {
    world().setTimeScale(1);
    engine::scaleTo(object(), engine::xy(0, 0), engine::linearOver(isRetro ? 0.0f : kCloseTime));
    engine::instantiate(world(), SFX_ButtonPress, {0, 0, 0});
    invoke("ResetCnPress", kReopenDelay);
    // Back in play nothing is selected, so the hop keys only hop.
    engine::UiSelection::closePanel(world(), &object());
}

void GamePaused::ExitPressed() {
    world().setTimeScale(1);
    engine::instantiate(world(), SFX_ButtonPress, {0, 0, 0});
    invoke("ExitToMenu", kExitDelay);
    // Stops the frog and the stage clock for the wait, in every mode, and
    // ends the arcade game: no frog spawns and nothing scores while leaving.
    session().record<AppManagerRecord>().isPlaying = false;
    world().setPlaying(false);
    session().record<AppManagerRecord>().isGameOver = true;
    leaving = true;
}

void GamePaused::SetDefaultButtonSlec() {
    // Back presses the default, Resume.
    engine::UiSelection::openPanel(world(), &object(), DefBttn.get(), DefBttn.get());
}

void GamePaused::StopTime() {
    // Resumed while it was still opening: the game must not freeze behind a
    // closed dialog. Nor when the exit was chosen meanwhile: the wait for the
    // menu runs in game time.
    if (leaving || engine::UiSelection::topPanel(world()) != &object()) return;
    world().setTimeScale(0);
}

void GamePaused::ResetCnPress() {
    cnPress = true;
}

void GamePaused::ExitToMenu() {
    world().requestSceneLoad(kMenuScene);
}

}  // namespace lilyhop
