#pragma once
// The retro stage record: static fields through which the retro components
// talk. The retro frog reports deaths and slot arrivals, the timer bar ends a
// stage's last life, the stage manager consumes both flags and the insect
// manager reads which slots are filled. Like the arcade records the fields
// start as false / 0, survive scene loads (the life count carries from one
// retro stage to the next) and are reset only by the manager's start step.
//
// AppManager_Retro inherits this record, so AppManager_Retro::lfeCount and
// AppManager_RetroRecord::lfeCount are the same field.

namespace lilyhop {

struct AppManager_RetroRecord {
    static inline bool STATIC_firstStge = false;  // the running stage starts a retro run
    static inline bool isPlaying = false;         // a stage is in play: the timer bar drains
    static inline bool outOfTime = false;         // kept beside the arcade record; unused in retro
    static inline float static_stgTme = 0;        // copy of the stage's stgTme; unused in retro
    static inline bool isDead = false;            // the frog in play died (or the bar ran out)
    static inline int lfeCount = 0;               // lives left, the frog in play included
    static inline bool gotToTarget = false;       // a frog reached a home slot
    static inline bool target0Done = false;       // home slot 0 is filled
    static inline bool target1Done = false;
    static inline bool target2Done = false;
    static inline bool target3Done = false;
    static inline bool target4Done = false;
    static inline int targetCounter = 0;  // slot arrivals in this stage, 0..5

    static constexpr int kSlots = 5;
    // The filled flag of home slot 0..4 (slot 4 for anything above).
    static bool& slotDone(int slot);
};

// Puts the record back to its program-start value (tests).
void resetRetroRecord();

// Makes the record part of headless dumps, as "AppManager_Retro".
void registerRetroStateRecord();

}  // namespace lilyhop
