#include "game/controls/ControlsBtnMgr.h"

#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace lilyhop {
void ControlsBtnMgr::BttnAppear() {
    if (!cnPress) return;
    engine::instantiate(SFX_BtnPress, {0, 0, 0});
    engine::SceneObject* panel = controlsBttn.get();
    if (!panel) return;
    panel->setActive(true);
    engine::scaleTo(*panel, engine::xy(kOpenScaleX, kOpenScaleY), engine::linearOver(kOpenTime));
    invoke("StopTime", kStopTimeDelay);
    cnPress = false;
    engine::UiSelection::clear();
    engine::UiSelection::select(continueBttn.get());
}

void ControlsBtnMgr::StopTime() {
    world().setTimeScale(0);
}

void ControlsBtnMgr::BttnDisappear() {
    // Time runs again first: the scale-out and StartTime below need scaled time.
    world().setTimeScale(1);
    engine::instantiate(SFX_BtnPress, {0, 0, 0});
    engine::SceneObject* panel = controlsBttn.get();
    if (!panel) return;
    engine::scaleTo(*panel, engine::xy(0, 0), engine::linearOver(kCloseTime));
    invoke("StartTime", kStartTimeDelay);
    engine::UiSelection::clear();
    engine::UiSelection::select(controlsButton.get());
}

void ControlsBtnMgr::StartTime() {
    engine::SceneObject* panel = controlsBttn.get();
    if (!panel) return;
    panel->setActive(false);
    cnPress = true;
}

}  // namespace lilyhop
