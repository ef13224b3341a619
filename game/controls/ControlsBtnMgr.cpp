#include "game/controls/ControlsBtnMgr.h"

#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace lilyhop {
void ControlsBtnMgr::BttnAppear() {
    // One panel at a time: not over the pause dialog or the game-over panel.
    if (!cnPress || engine::UiSelection::topPanel(world())) return;
    engine::instantiate(world(), SFX_BtnPress, {0, 0, 0});
    engine::SceneObject* panel = controlsBttn.get();
    if (!panel) return;
    panel->setActive(true);
    engine::scaleTo(*panel, engine::xy(kOpenScaleX, kOpenScaleY), engine::linearOver(kOpenTime));
    invoke("StopTime", kStopTimeDelay);
    cnPress = false;
    // Back presses Continue.
    engine::UiSelection::openPanel(world(), panel, continueBttn.get(), continueBttn.get());
}

void ControlsBtnMgr::StopTime() {
    // Closed again while it was opening: the game must not freeze.
    engine::SceneObject* panel = controlsBttn.get();
    if (!panel || engine::UiSelection::topPanel(world()) != panel) return;
    world().setTimeScale(0);
}

void ControlsBtnMgr::BttnDisappear() {
    // Time runs again first: the scale-out and StartTime below need scaled time.
    world().setTimeScale(1);
    engine::instantiate(world(), SFX_BtnPress, {0, 0, 0});
    engine::SceneObject* panel = controlsBttn.get();
    if (!panel) return;
    engine::scaleTo(*panel, engine::xy(0, 0), engine::linearOver(kCloseTime));
    invoke("StartTime", kStartTimeDelay);
    // Back in play nothing is selected, so the hop keys only hop.
    engine::UiSelection::closePanel(world(), panel);
}

void ControlsBtnMgr::StartTime() {
    engine::SceneObject* panel = controlsBttn.get();
    if (!panel) return;
    panel->setActive(false);
    cnPress = true;
}

}  // namespace lilyhop
