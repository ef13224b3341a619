#include "game/autopilot/frog_loss_watch.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/autopilot/stage_tally.h"

namespace lilyhop::autopilot {

void FrogLossWatch::follow(engine::World& world, int slots, StageTally& tally) {
    engine::SceneObject* frog = world.findWithTag("Player");
    if (frogInPlay_ && !frog_.get()) {
        // The frog in play is gone: home if a slot was filled with it, else lost.
        if (slots <= tally.slots) {
            ++tally.livesLost;
            tally.losses.push_back({world.time(), frogX_, frogY_});
        }
        frogInPlay_ = false;
    }
    if (!frogInPlay_ && frog) {
        frog_ = frog;
        frogInPlay_ = true;
    }
    if (engine::SceneObject* f = frog_.get()) {
        frogX_ = f->position().x;
        frogY_ = f->position().y;
    }
    tally.slots = slots;
}

}  // namespace lilyhop::autopilot
