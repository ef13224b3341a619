/*
 * Makes the retro component types known to the engine and adds the retro stage record to the state
 * dumps, all in one call.
 */
#include "game/retro/register_retro.h"

#include "engine/core/component_type.h"
#include "game/retro/AppManager_Retro.h"
#include "game/retro/InsectManagerRetro.h"
#include "game/retro/RetroBarTint.h"
#include "game/retro/RetroCroc.h"
#include "game/retro/RetroFrogCtrl.h"
#include "game/retro/RetroLillipad.h"
#include "game/retro/TimerBarManager.h"
#include "game/retro/retro_state.h"

namespace lilyhop {

void registerRetroComponents() {
    engine::registerComponent<AppManager_Retro>();
    engine::registerComponent<TimerBarManager>();
    engine::registerComponent<RetroFrogCtrl>();
    engine::registerComponent<RetroCroc>();
    engine::registerComponent<RetroLillipad>();
    engine::registerComponent<InsectManagerRetro>();
    engine::registerComponent<RetroBarTint>();
    // The record is a set of static fields and not a component, so it needs its own registration.
    registerRetroStateRecord();
}

}  // namespace lilyhop
