/*
 * Hands the engine the component types of the controls. This must run before loading a scene or
 * template that names one of them, and a new controls component needs its own line here.
 */
#include "game/controls/register_controls.h"

#include "engine/core/component_type.h"
#include "game/controls/ControlsBtnMgr.h"
#include "game/controls/ControlsBttn.h"
#include "game/controls/CtrlButtons.h"
#include "game/controls/FroggyControl.h"
#include "game/controls/GamePaused.h"
#include "game/controls/OptionsMenu.h"
#include "game/controls/RebindButton.h"

namespace lilyhop {

void registerControlsComponents() {
    engine::registerComponent<FroggyControl>();
    engine::registerComponent<CtrlButtons>();
    engine::registerComponent<ControlsBtnMgr>();
    engine::registerComponent<ControlsBttn>();
    engine::registerComponent<GamePaused>();
    engine::registerComponent<OptionsMenu>();
    engine::registerComponent<RebindButton>();
}

}  // namespace lilyhop
