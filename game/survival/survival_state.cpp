#include "game/survival/survival_state.h"

#include "engine/runtime/state_records.h"
#include "game/services/Leaderboard_Google.h"

namespace lilyhop {

void resetSurvivalRecords() {
    using R = AppManager_SurvRecord;
    R::hsDed = R::gamIsActv = R::Stgs_rchdGol = R::STA_isStgs = R::Sta_isStgs = false;
    R::addMult = R::multIsActv = false;
    Surv_TxtMgrRecord::cur_Scre = 0;
    Surv_TxtMgrRecord::chkScre = false;
    cmFllwRecord::cnFll = false;
    Leaderboard_Google::postScore = false;
}

void registerSurvivalStateRecords() {
    using nlohmann::json;
    engine::registerStateRecord("AppManager_Surv", [](engine::Session&) {
        using R = AppManager_SurvRecord;
        return json{{"hsDed", R::hsDed},
                    {"gamIsActv", R::gamIsActv},
                    {"Stgs_rchdGol", R::Stgs_rchdGol},
                    {"STA_isStgs", R::STA_isStgs},
                    {"Sta_isStgs", R::Sta_isStgs},
                    {"addMult", R::addMult},
                    {"multIsActv", R::multIsActv}};
    });
    engine::registerStateRecord("Surv_TxtMgr", [](engine::Session&) {
        return json{{"cur_Scre", Surv_TxtMgrRecord::cur_Scre},
                    {"chkScre", Surv_TxtMgrRecord::chkScre}};
    });
    engine::registerStateRecord("cmFllw", [](engine::Session&) {
        return json{{"cnFll", cmFllwRecord::cnFll}};
    });
    engine::registerStateRecord("Leaderboard_Google", [](engine::Session&) {
        return json{{"postScore", Leaderboard_Google::postScore}};
    });
}

}  // namespace lilyhop
