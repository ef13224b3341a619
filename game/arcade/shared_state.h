#pragma once
// The static state records through which the arcade components talk: one
// component sets a field, another polls and clears it in its per-frame step.
// They start as false / 0 when the program starts and survive scene loads
// (that is how lives and score carry from stage to stage); each component
// resets only the fields its own start step names.
//
// Each record is a struct of static fields named after the component that
// owns it; the component inherits it, so `AppManager::isPlaying` and
// `AppManagerRecord::isPlaying` are the same field. Code that only polls a
// record includes this header, not the owner's.
#include "engine/base/math.h"

namespace lilyhop {

// Direction flags: a hop in that direction is requested and not yet taken.
// One bit each: two requests before the frog takes the first give one hop.
struct CtrlButtonsRecord {
    static inline bool Up = false;    // forward, up the screen
    static inline bool Down = false;  // back
    static inline bool Left = false;
    static inline bool Right = false;
    static void clearAll() { Up = Down = Left = Right = false; }
    // Clears a set flag and says it was set: a frog takes each request once.
    static bool take(bool& flag) {
        const bool wasSet = flag;
        flag = false;
        return wasSet;
    }
};

// The arcade stage record.
struct AppManagerRecord {
    static inline bool STATIC_firstStge = false;  // the running stage starts a run
    static inline bool isPlaying = false;         // frog may hop, clock runs, spawners run
    static inline bool outOfTime = false;         // the stage clock reached zero
    static inline float static_stgTme = 0;        // stage time, seconds
    static inline bool isDead = false;            // the frog has died
    static inline int lfeCount = 0;               // lives, the frog in play included
    static inline bool gotToTarget = false;       // a frog reached a home slot
    static inline bool target0Done = false;
    static inline bool target1Done = false;
    static inline bool target2Done = false;
    static inline bool target3Done = false;
    static inline bool AddFrg = false;  // an extra life is due
    // Laps of the stage chain finished in this run: 0 on the first lap. A
    // stage marked `lapStart` (the first stage's river for lap two) counts
    // one up as it is made; the first stage sets it back to 0.
    static inline int lap = 0;
    // The game has ended (last life lost, time out) or is being left through
    // the pause dialog's exit. From then on until its scene unloads no frog
    // spawns, no death, arrival or extra life is counted, the frog in play
    // stands still and touches nothing, and no pop-up pays. Set by the
    // manager's game over and by the pause dialog's exit; cleared when the
    // manager or the dialog that set it is destroyed with its scene, and at
    // every stage start.
    static inline bool isGameOver = false;
};

// The score counter of the arcade and retro modes.
struct UI_TextManagerRecord {
    static inline int presentScore = 0;
    static inline bool checkScoreDisplay = false;  // refresh the display next frame
};

// Remaining stage time, seconds.
struct StgTmeManagerRecord {
    static inline float tmr = 0;
};

// Death-animation requests written by the frog.
struct FrgDthUIRecord {
    static inline bool plyFrgDthAnima = false;
    static inline engine::Vec3 plyFrgDthAnimaPosit;
};
struct FrgDthUI_RvrRecord {
    static inline bool plyFrgDthAnimaRvr = false;
    static inline engine::Vec3 plyFrgDthAnimaPosit;
};

// Score milestones that have earned their extra life in this run.
struct LfeReplenRecord {
    static inline bool rchd_750 = false, rchd_1500 = false, rchd_2250 = false, rchd_3000 = false,
                       rchd_3750 = false, rchd_4500 = false, rchd_5250 = false, rchd_6000 = false,
                       rchd_6750 = false;
    static void clearAll() {
        rchd_750 = rchd_1500 = rchd_2250 = rchd_3000 = rchd_3750 = rchd_4500 = rchd_5250 =
            rchd_6000 = rchd_6750 = false;
    }
};

// Puts every record back to its program-start value (tests).
void resetArcadeRecords();

// Makes the records part of headless dumps.
void registerArcadeStateRecords();

}  // namespace lilyhop
