/*
 * Resets the session's arcade records and describes them for state dumps. The reset and the dump
 * callbacks work on the session handed to them; the callbacks capture nothing and look their
 * record up when the dump runs. Field names are written out by hand, so a field added to a record
 * shows up in dumps only once it is added to its callback too.
 */
#include "game/arcade/shared_state.h"

#include "engine/core/session.h"
#include "engine/runtime/state_records.h"
#include "game/arcade/test_mode_flags.h"

namespace lilyhop {

void resetArcadeRecords(engine::Session& s) {
    // Assigned, not made again: live components keep references to them.
    s.record<CtrlButtonsRecord>() = {};
    // Assigning the whole struct also covers fields added later. It leaves lfeCount at 0, which
    // prepareDirectStageLaunch takes to mean that no run is in progress.
    s.record<AppManagerRecord>() = {};
    s.record<UI_TextManagerRecord>() = {};
    s.record<StgTmeManagerRecord>() = {};
    s.record<FrgDthUIRecord>() = {};
    s.record<FrgDthUI_RvrRecord>() = {};
    s.record<LfeReplenRecord>() = {};
    s.record<MultiScoreManagerRecord>() = {};
    s.record<Surv_AppManagerRecord>() = {};
    s.record<ObjGenRecord>() = {};
}

void registerArcadeStateRecords() {
    using nlohmann::json;
    engine::registerStateRecord("CtrlButtons", [](engine::Session& s) {
        // Read through a const reference: a dump must not take the hop requests, which stay set
        // for the frog.
        const auto& r = s.record<CtrlButtonsRecord>();
        return json{{"Up", r.Up}, {"Down", r.Down}, {"Left", r.Left}, {"Right", r.Right}};
    });
    engine::registerStateRecord("AppManager", [](engine::Session& s) {
        const auto& r = s.record<AppManagerRecord>();
        return json{{"STATIC_firstStge", r.STATIC_firstStge},
                    {"isPlaying", r.isPlaying},
                    {"outOfTime", r.outOfTime},
                    {"static_stgTme", r.static_stgTme},
                    {"isDead", r.isDead},
                    {"lfeCount", r.lfeCount},
                    {"gotToTarget", r.gotToTarget},
                    {"target0Done", r.target0Done},
                    {"target1Done", r.target1Done},
                    {"target2Done", r.target2Done},
                    {"target3Done", r.target3Done},
                    {"AddFrg", r.AddFrg},
                    {"isGameOver", r.isGameOver}};
    });
    engine::registerStateRecord("UI_TextManager", [](engine::Session& s) {
        const auto& r = s.record<UI_TextManagerRecord>();
        // A true checkScoreDisplay in a dump means a refresh was asked for and has not run yet.
        return json{{"presentScore", r.presentScore}, {"checkScoreDisplay", r.checkScoreDisplay}};
    });
    engine::registerStateRecord("StgTmeManager", [](engine::Session& s) {
        return json{{"tmr", s.record<StgTmeManagerRecord>().tmr}};
    });
    engine::registerStateRecord("FrgDthUI", [](engine::Session& s) {
        const auto& r = s.record<FrgDthUIRecord>();
        auto p = r.plyFrgDthAnimaPosit;
        // The position goes out as an array in the order x, y, z, so (1, 2, 0) becomes [1.0, 2.0,
        // 0.0].
        return json{{"plyFrgDthAnima", r.plyFrgDthAnima}, {"plyFrgDthAnimaPosit", {p.x, p.y, p.z}}};
    });
    // Shares its position key with the record above; the two stay apart because each is registered
    // under its own name.
    engine::registerStateRecord("FrgDthUI_Rvr", [](engine::Session& s) {
        const auto& r = s.record<FrgDthUI_RvrRecord>();
        auto p = r.plyFrgDthAnimaPosit;
        return json{{"plyFrgDthAnimaRvr", r.plyFrgDthAnimaRvr},
                    {"plyFrgDthAnimaPosit", {p.x, p.y, p.z}}};
    });
    engine::registerStateRecord("LfeReplen", [](engine::Session& s) {
        const auto& r = s.record<LfeReplenRecord>();
        return json{
            {"rchd_750", r.rchd_750},   {"rchd_1500", r.rchd_1500}, {"rchd_2250", r.rchd_2250},
            {"rchd_3000", r.rchd_3000}, {"rchd_3750", r.rchd_3750}, {"rchd_4500", r.rchd_4500},
            {"rchd_5250", r.rchd_5250}, {"rchd_6000", r.rchd_6000}, {"rchd_6750", r.rchd_6750}};
    });
}

}  // namespace lilyhop
