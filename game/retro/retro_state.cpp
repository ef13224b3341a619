#include "game/retro/retro_state.h"

#include "engine/runtime/state_records.h"

namespace lilyhop {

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

void resetRetroRecord() {
    using R = AppManager_RetroRecord;
    R::STATIC_firstStge = false;
    R::isPlaying = false;
    R::outOfTime = false;
    R::static_stgTme = 0;
    R::isDead = false;
    R::lfeCount = 0;
    R::gotToTarget = false;
    for (int n = 0; n < R::kSlots; ++n) R::slotDone(n) = false;
    R::targetCounter = 0;
}

void registerRetroStateRecord() {
    engine::registerStateRecord("AppManager_Retro", [](engine::Session&) {
        using R = AppManager_RetroRecord;
        return nlohmann::json{{"STATIC_firstStge", R::STATIC_firstStge},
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
                              {"target4Done", R::target4Done},
                              {"targetCounter", R::targetCounter}};
    });
}

}  // namespace lilyhop
