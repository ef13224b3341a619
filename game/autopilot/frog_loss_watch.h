#pragma once
// FrogLossWatch: the part of a score sheet that follows the frog in play. A
// frog that is gone without a home slot having been filled with it is a lost
// life, noted with the world time and where it was last seen. Used by the
// arcade and retro stage watches, whose records count the slots. Each lost
// frog is judged by a DeathWitness: what killed it and whether it showed.
#include "engine/core/object_ref.h"
#include "game/autopilot/death_witness.h"

namespace engine {
class World;
}

namespace lilyhop::autopilot {

struct StageTally;

class FrogLossWatch {
  public:
    // A new stage: no frog followed yet.
    void reset() { *this = FrogLossWatch{}; }
    // After a frame: `slots` is the number of slots the record marks as
    // filled now; the tally's `slots` is brought up to it. `clockOut`: the
    // stage's clock (or bar) has run out, so a frog lost now is lost to it.
    void follow(engine::World& world, int slots, StageTally& tally, bool clockOut = false);

  private:
    engine::ObjectRef frog_;
    bool frogInPlay_ = false;  // frog_ was seen alive
    float frogX_ = 0, frogY_ = 0;
    DeathWitness witness_ = DeathWitness::stages();
};

}  // namespace lilyhop::autopilot
