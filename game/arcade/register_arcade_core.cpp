/*
 * Passes the stage's component classes to the engine as template arguments;
 * prepareDirectStageLaunch later recognises a stage by comparing component type names with
 * AppManager's kTypeName.
 */
#include "game/arcade/register_arcade_core.h"

#include "engine/core/component_type.h"
#include "game/arcade/AppManager.h"
#include "game/arcade/FrgMain.h"
#include "game/arcade/LfeReplen.h"
#include "game/arcade/StgTmeManager.h"
#include "game/arcade/TimeBonusManager.h"

namespace lilyhop {

void registerArcadeCoreComponents() {
    engine::registerComponent<AppManager>();
    engine::registerComponent<FrgMain>();
    engine::registerComponent<StgTmeManager>();
    engine::registerComponent<TimeBonusManager>();
    engine::registerComponent<LfeReplen>();
}

}  // namespace lilyhop
