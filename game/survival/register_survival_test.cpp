/*
 * Makes the platform-hopping scene's component types known to the engine and adds three entries to
 * the state dump. Each entry is a function that reads its flags from the session passed to it and
 * returns them as JSON.
 */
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
    // One dump entry joins two session records: isPlaying comes from Surv_AppManagerRecord, hsDie
    // from Surv_AppManagerDeath. The lambda captures nothing, so each session reports its own
    // values.
    engine::registerStateRecord("Surv_AppManager", [](engine::Session& s) {
        return json{{"isPlaying", s.record<Surv_AppManagerRecord>().isPlaying},
                    {"hsDie", Surv_AppManagerDeath::in(s).hsDie}};
    });
    engine::registerStateRecord("ObjGen", [](engine::Session& s) {
        return json{{"genNewRw", s.record<ObjGenRecord>().genNewRw}};
    });
    engine::registerStateRecord("camFllw", [](engine::Session& s) {
        return json{{"cnFoll", camFllwFollow::in(s).cnFoll}};
    });
}

}  // namespace lilyhop
