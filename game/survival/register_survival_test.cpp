#include "game/survival/register_survival_test.h"

#include <nlohmann/json.hpp>

#include "engine/core/component_type.h"
#include "engine/runtime/state_records.h"
#include "game/survival/FrgMain_Surv.h"
#include "game/survival/ObjGen.h"
#include "game/survival/ObjRowCtrller.h"
#include "game/survival/Surv_AppManager.h"
#include "game/survival/Surv_DethObj.h"
#include "game/survival/camFllw.h"

namespace lilyhop {

void registerSurvivalTestComponents() {
    engine::registerComponent<Surv_AppManager>();
    engine::registerComponent<FrgMain_Surv>();
    engine::registerComponent<ObjGen>();
    engine::registerComponent<ObjRowCtrller>();
    engine::registerComponent<Surv_DethObj>();
    engine::registerComponent<camFllw>();
    using nlohmann::json;
    engine::registerStateRecord("Surv_AppManager", [](engine::Session& s) {
        return json{{"isPlaying", Surv_AppManager::isPlaying},
                    {"hsDie", Surv_AppManagerDeath::in(s).hsDie}};
    });
    engine::registerStateRecord("ObjGen", [](engine::Session&) {
        return json{{"genNewRw", ObjGen::genNewRw}};
    });
    engine::registerStateRecord("camFllw", [](engine::Session& s) {
        return json{{"cnFoll", camFllwFollow::in(s).cnFoll}};
    });
}

void resetSurvivalTestRecords() {
    Surv_AppManager::isPlaying = false;
    ObjGen::genNewRw = false;
}

}  // namespace lilyhop
