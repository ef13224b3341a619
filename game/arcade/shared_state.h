#pragma once
// The session records through which the arcade components talk: one
// component sets a field, another polls and clears it in its per-frame step.
// Each lives in the world's session (`session().record<AppManagerRecord>()`),
// starts as false / 0 with the session and survives scene loads (that is how
// lives and score carry from stage to stage); each component resets only the
// fields its own start step names.
//
// Each record is a struct named after the component that owns it; the owner
// reaches it through its session like everyone else. Components that read a
// record every frame keep a reference to it, so a record is reset by
// assigning its defaults (resetArcadeRecords), never by making it again.
// Code that only polls a record includes this header, not the owner's.
#include "engine/base/math.h"
#include "engine/core/session.h"

namespace lilyhop {

// Direction flags: a hop in that direction is requested and not yet taken.
// One bit each: two requests before the frog takes the first give one hop.
struct CtrlButtonsRecord {
    bool Up = false;    // forward, up the screen
    bool Down = false;  // back
    bool Left = false;
    bool Right = false;
    void clearAll() { Up = Down = Left = Right = false; }
    // Clears a set flag and says it was set: a frog takes each request once.
    static bool take(bool& flag) {
        const bool wasSet = flag;
        flag = false;
        return wasSet;
    }
};

// The arcade stage record.
struct AppManagerRecord {
    bool STATIC_firstStge = false;  // the running stage starts a run
    bool isPlaying = false;         // frog may hop, clock runs, spawners run
    bool outOfTime = false;         // the stage clock reached zero
    float static_stgTme = 0;        // stage time, seconds
    bool isDead = false;            // the frog has died
    int lfeCount = 0;               // lives, the frog in play included
    bool gotToTarget = false;       // a frog reached a home slot
    bool target0Done = false;
    bool target1Done = false;
    bool target2Done = false;
    bool target3Done = false;
    bool AddFrg = false;  // an extra life is due
    // Laps of the stage chain finished in this run: 0 on the first lap. A
    // stage marked `lapStart` (the first stage's river for lap two) counts
    // one up as it is made; the first stage sets it back to 0.
    int lap = 0;
    // The game has ended (last life lost, time out) or is being left through
    // the pause dialog's exit. From then on until its scene unloads no frog
    // spawns, no death, arrival or extra life is counted, the frog in play
    // stands still and touches nothing, and no pop-up pays. Set by the
    // manager's game over and by the pause dialog's exit; cleared when the
    // manager or the dialog that set it is destroyed with its scene, and at
    // every stage start.
    bool isGameOver = false;
};

// The score counter of the arcade and retro modes.
struct UI_TextManagerRecord {
    int presentScore = 0;
    bool checkScoreDisplay = false;  // refresh the display next frame
};

// Remaining stage time, seconds.
struct StgTmeManagerRecord {
    float tmr = 0;
};

// Death-animation requests written by the frog.
struct FrgDthUIRecord {
    bool plyFrgDthAnima = false;
    engine::Vec3 plyFrgDthAnimaPosit;
};
struct FrgDthUI_RvrRecord {
    bool plyFrgDthAnimaRvr = false;
    engine::Vec3 plyFrgDthAnimaPosit;
};

// Score milestones that have earned their extra life in this run.
struct LfeReplenRecord {
    bool rchd_750 = false, rchd_1500 = false, rchd_2250 = false, rchd_3000 = false,
         rchd_3750 = false, rchd_4500 = false, rchd_5250 = false, rchd_6000 = false,
         rchd_6750 = false;
    void clearAll() {
        rchd_750 = rchd_1500 = rchd_2250 = rchd_3000 = rchd_3750 = rchd_4500 = rchd_5250 =
            rchd_6000 = rchd_6750 = false;
    }
};

// The bonus meter's mailbox (MultiScoreManager): a request to raise the
// meter, kept until the meter takes it, and whether its bonus is active.
struct MultiScoreManagerRecord {
    bool plusMulti = false;
    bool multiIsAlive = false;
};

// Puts every arcade record of the session back to its defaults (a session
// start), the test mode's flags (test_mode_flags.h) included.
void resetArcadeRecords(engine::Session& session);

// Makes the records part of headless dumps (read from the dumped session).
void registerArcadeStateRecords();

}  // namespace lilyhop
