/*
 * Gives numbered access to the separate home slot flags of the retro record and adds the record's
 * fields to headless dumps as JSON.
 */
#include "game/retro/retro_state.h"

#include "engine/runtime/state_records.h"

namespace lilyhop {

// Returns a reference, so one call serves for reading and for setting: slotDone(2) = true fills
// target2Done. Negative numbers also reach the default branch, so slotDone(-1) gives the same flag
// as slotDone(4).
bool& AppManager_RetroRecord::slotDone(int slot) {
    switch (slot) {
        case 0:
            return target0Done;
        case 1:
            return target1Done;
        case 2:
            return target2Done;
        case 3:
            return target3Done;
        default:
            return target4Done;
    }
}

void registerRetroStateRecord() {
    // The values are read when the callback runs, from the session passed to it, not at
    // registration.
    engine::registerStateRecord("AppManager_Retro", [](engine::Session& s) {
        const auto& R = AppManager_RetroRecord::in(s);
        return nlohmann::json{{"STATIC_firstStge", R.STATIC_firstStge},
                              {"isPlaying", R.isPlaying},
                              {"outOfTime", R.outOfTime},
                              {"static_stgTme", R.static_stgTme},
                              {"isDead", R.isDead},
                              {"lfeCount", R.lfeCount},
                              {"gotToTarget", R.gotToTarget},
                              {"target0Done", R.target0Done},
                              {"target1Done", R.target1Done},
                              {"target2Done", R.target2Done},
                              {"target3Done", R.target3Done},
                              {"target4Done", R.target4Done},
                              {"targetCounter", R.targetCounter}};
    });
}

}  // namespace lilyhop
