/*
 * Compares the frog and slot count kept from the previous call with the current ones, and records
 * a vanished frog as a loss.
 */
#include "game/autopilot/frog_loss_watch.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/autopilot/stage_tally.h"

namespace lilyhop::autopilot {

void FrogLossWatch::follow(engine::World& world, int slots, StageTally& tally, bool clockOut) {
    engine::SceneObject* frog = world.findWithTag("Player");
    if (frogInPlay_ && !frog_.get()) {
        // The frog in play is gone: home if a slot was filled with it, else lost.
        if (slots <= tally.slots) {
            ++tally.livesLost;
            DeathVerdict verdict;
            if (clockOut) {
                verdict.cause = "time";
                verdict.seen = "clock";
            } else {
                verdict = witness_.judge(world);
            }
            // The position is from the last call that still found the frog.
            tally.losses.push_back({world.time(), frogX_, frogY_, verdict});
        }
        // Cleared first, so a new frog can be taken up in this same call.
        frogInPlay_ = false;
        witness_.forget();
    }
    if (!frogInPlay_ && frog) {
        frog_ = frog;
        frogInPlay_ = true;
    }
    if (engine::SceneObject* f = frog_.get()) {
        frogX_ = f->position().x;
        frogY_ = f->position().y;
        witness_.watch(f);
    }
    // Stored last because the loss test needs the previous count: 2 then 3 is home, 2 then 2 a
    // loss.
    tally.slots = slots;
}

}  // namespace lilyhop::autopilot
