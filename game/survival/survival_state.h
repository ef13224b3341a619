#pragma once
// The survival records: session records (engine/core/session.h) through which
// the survival components talk. One component sets a field, another polls and
// clears it in its per-frame step. They start false / 0 in a new session and
// survive scene loads; each component resets only what its own start step
// names. Each struct is named after the component that owns it.
#include "engine/core/session.h"

namespace lilyhop {

struct AppManager_SurvRecord {
    bool hsDed = false;         // the frog has just died
    bool gamIsActv = false;     // the run is live
    bool Stgs_rchdGol = false;  // the frog reached the goal of a survival stage
    bool STA_isStgs = false;    // the current run is a survival stage
    bool Sta_isStgs = false;    // a survival stage was started (an endless run clears it)
    bool addMult = false;       // a collected heart asks for a quarter of the slider
    bool multIsActv = false;    // the multiplier is active

    static AppManager_SurvRecord& in(engine::Session& s) {
        return s.record<AppManager_SurvRecord>();
    }
};

// The run's score and its refresh request.
struct Surv_TxtMgrRecord {
    int cur_Scre = 0;
    bool chkScre = false;

    static Surv_TxtMgrRecord& in(engine::Session& s) { return s.record<Surv_TxtMgrRecord>(); }
};

// The camera follows the frog while set.
struct cmFllwRecord {
    bool cnFll = false;

    static cmFllwRecord& in(engine::Session& s) { return s.record<cmFllwRecord>(); }
};

// Adds `points` to the run's score and asks for a refresh.
inline void paySurvivalPoints(engine::Session& session, int points) {
    Surv_TxtMgrRecord& score = Surv_TxtMgrRecord::in(session);
    score.cur_Scre += points;
    score.chkScre = true;
}

// Makes the records part of headless dumps.
void registerSurvivalStateRecords();

}  // namespace lilyhop
