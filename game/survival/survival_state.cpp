/*
 * Registers four entries for the state dump, each a function that turns one session record into a
 * JSON object. They only read the records, so taking a dump does not consume a pending request
 * such as chkScre.
 */
#include "game/survival/survival_state.h"

#include "engine/runtime/state_records.h"
#include "game/services/Leaderboard_Google.h"

namespace lilyhop {

void registerSurvivalStateRecords() {
    using nlohmann::json;
    engine::registerStateRecord("AppManager_Surv", [](engine::Session& s) {
        const auto& R = AppManager_SurvRecord::in(s);
        return json{{"hsDed", R.hsDed},
                    {"gamIsActv", R.gamIsActv},
                    {"Stgs_rchdGol", R.Stgs_rchdGol},
                    {"STA_isStgs", R.STA_isStgs},
                    {"Sta_isStgs", R.Sta_isStgs},
                    {"addMult", R.addMult},
                    {"multIsActv", R.multIsActv}};
    });
    engine::registerStateRecord("Surv_TxtMgr", [](engine::Session& s) {
        const auto& score = Surv_TxtMgrRecord::in(s);
        return json{{"cur_Scre", score.cur_Scre}, {"chkScre", score.chkScre}};
    });
    engine::registerStateRecord("cmFllw", [](engine::Session& s) {
        return json{{"cnFll", cmFllwRecord::in(s).cnFll}};
    });
    // This record is declared with the leaderboard service, not among the survival records.
    engine::registerStateRecord("Leaderboard_Google", [](engine::Session& s) {
        return json{{"postScore", Leaderboard_GoogleRecord::in(s).postScore}};
    });
}

}  // namespace lilyhop
