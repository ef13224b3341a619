#pragma once
// The retro stage record: a session record (engine/core/session.h) through
// which the retro components talk. The retro frog reports deaths and slot
// arrivals, the timer bar ends a stage's last life, the stage manager consumes
// both flags and the insect manager reads which slots are filled. Like the
// arcade records the fields start as false / 0 in a new session, survive scene
// loads (the life count carries from one retro stage to the next) and are
// reset only by the manager's start step.
#include "engine/core/session.h"

namespace lilyhop {

struct AppManager_RetroRecord {
    bool STATIC_firstStge = false;  // the running stage starts a retro run
    bool isPlaying = false;         // a stage is in play: the timer bar drains
    bool outOfTime = false;         // kept beside the arcade record; unused in retro
    float static_stgTme = 0;        // copy of the stage's stgTme; unused in retro
    bool isDead = false;            // the frog in play died (or the bar ran out)
    int lfeCount = 0;               // lives left, the frog in play included
    bool gotToTarget = false;       // a frog reached a home slot
    bool target0Done = false;       // home slot 0 is filled
    bool target1Done = false;
    bool target2Done = false;
    bool target3Done = false;
    bool target4Done = false;
    int targetCounter = 0;  // slot arrivals in this stage, 0..5

    static constexpr int kSlots = 5;
    // The filled flag of home slot 0..4 (slot 4 for anything above).
    bool& slotDone(int slot);

    // The record of a session.
    static AppManager_RetroRecord& in(engine::Session& s) {
        return s.record<AppManager_RetroRecord>();
    }
};

// Makes the record part of headless dumps, as "AppManager_Retro".
void registerRetroStateRecord();

}  // namespace lilyhop
