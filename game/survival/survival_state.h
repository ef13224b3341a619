#pragma once
// The survival shared state record: static fields through which the survival
// components talk. One component sets a field, another polls and clears it in
// its per-frame step. They start false / 0 at program start and survive scene
// loads; each component resets only what its own start step names.
//
// As with the arcade records, each struct is named after the component that
// owns it and the component inherits it, so AppManager_Surv::hsDed and
// AppManager_SurvRecord::hsDed are the same field.

namespace lilyhop {

struct AppManager_SurvRecord {
    static inline bool hsDed = false;         // the frog has just died
    static inline bool gamIsActv = false;     // the run is live
    static inline bool Stgs_rchdGol = false;  // the frog reached the goal of a survival stage
    static inline bool STA_isStgs = false;    // the current run is a survival stage
    static inline bool Sta_isStgs =
        false;                           // a survival stage was started (an endless run clears it)
    static inline bool addMult = false;  // a collected heart asks for a quarter of the slider
    static inline bool multIsActv = false;  // the multiplier is active
};

// The run's score and its refresh request.
struct Surv_TxtMgrRecord {
    static inline int cur_Scre = 0;
    static inline bool chkScre = false;
};

// The camera follows the frog while set.
struct cmFllwRecord {
    static inline bool cnFll = false;
};

// Adds `points` to the run's score and asks for a refresh.
inline void paySurvivalPoints(int points) {
    Surv_TxtMgrRecord::cur_Scre += points;
    Surv_TxtMgrRecord::chkScre = true;
}

// Puts every survival record back to its program-start value (tests).
void resetSurvivalRecords();

// Makes the records part of headless dumps.
void registerSurvivalStateRecords();

}  // namespace lilyhop
