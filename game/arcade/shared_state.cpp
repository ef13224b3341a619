#include "game/arcade/shared_state.h"

#include "engine/runtime/state_records.h"

namespace lilyhop {

void resetArcadeRecords() {
    CtrlButtonsRecord::clearAll();
    AppManagerRecord::STATIC_firstStge = false;
    AppManagerRecord::isPlaying = false;
    AppManagerRecord::outOfTime = false;
    AppManagerRecord::static_stgTme = 0;
    AppManagerRecord::isDead = false;
    AppManagerRecord::lfeCount = 0;
    AppManagerRecord::gotToTarget = false;
    AppManagerRecord::target0Done = AppManagerRecord::target1Done = false;
    AppManagerRecord::target2Done = AppManagerRecord::target3Done = false;
    AppManagerRecord::AddFrg = false;
    AppManagerRecord::lap = 0;
    AppManagerRecord::isGameOver = false;
    UI_TextManagerRecord::presentScore = 0;
    UI_TextManagerRecord::checkScoreDisplay = false;
    StgTmeManagerRecord::tmr = 0;
    FrgDthUIRecord::plyFrgDthAnima = false;
    FrgDthUIRecord::plyFrgDthAnimaPosit = {};
    FrgDthUI_RvrRecord::plyFrgDthAnimaRvr = false;
    FrgDthUI_RvrRecord::plyFrgDthAnimaPosit = {};
    LfeReplenRecord::clearAll();
}

void registerArcadeStateRecords() {
    using nlohmann::json;
    engine::registerStateRecord("CtrlButtons", [](engine::Session&) {
        return json{{"Up", CtrlButtonsRecord::Up},
                    {"Down", CtrlButtonsRecord::Down},
                    {"Left", CtrlButtonsRecord::Left},
                    {"Right", CtrlButtonsRecord::Right}};
    });
    engine::registerStateRecord("AppManager", [](engine::Session&) {
        using R = AppManagerRecord;
        return json{{"STATIC_firstStge", R::STATIC_firstStge},
                    {"isPlaying", R::isPlaying},
                    {"outOfTime", R::outOfTime},
                    {"static_stgTme", R::static_stgTme},
                    {"isDead", R::isDead},
                    {"lfeCount", R::lfeCount},
                    {"gotToTarget", R::gotToTarget},
                    {"target0Done", R::target0Done},
                    {"target1Done", R::target1Done},
                    {"target2Done", R::target2Done},
                    {"target3Done", R::target3Done},
                    {"AddFrg", R::AddFrg},
                    {"isGameOver", R::isGameOver}};
    });
    engine::registerStateRecord("UI_TextManager", [](engine::Session&) {
        return json{{"presentScore", UI_TextManagerRecord::presentScore},
                    {"checkScoreDisplay", UI_TextManagerRecord::checkScoreDisplay}};
    });
    engine::registerStateRecord("StgTmeManager", [](engine::Session&) {
        return json{{"tmr", StgTmeManagerRecord::tmr}};
    });
    engine::registerStateRecord("FrgDthUI", [](engine::Session&) {
        auto p = FrgDthUIRecord::plyFrgDthAnimaPosit;
        return json{{"plyFrgDthAnima", FrgDthUIRecord::plyFrgDthAnima},
                    {"plyFrgDthAnimaPosit", {p.x, p.y, p.z}}};
    });
    engine::registerStateRecord("FrgDthUI_Rvr", [](engine::Session&) {
        auto p = FrgDthUI_RvrRecord::plyFrgDthAnimaPosit;
        return json{{"plyFrgDthAnimaRvr", FrgDthUI_RvrRecord::plyFrgDthAnimaRvr},
                    {"plyFrgDthAnimaPosit", {p.x, p.y, p.z}}};
    });
    engine::registerStateRecord("LfeReplen", [](engine::Session&) {
        using R = LfeReplenRecord;
        return json{
            {"rchd_750", R::rchd_750},   {"rchd_1500", R::rchd_1500}, {"rchd_2250", R::rchd_2250},
            {"rchd_3000", R::rchd_3000}, {"rchd_3750", R::rchd_3750}, {"rchd_4500", R::rchd_4500},
            {"rchd_5250", R::rchd_5250}, {"rchd_6000", R::rchd_6000}, {"rchd_6750", R::rchd_6750}};
    });
}

}  // namespace lilyhop
