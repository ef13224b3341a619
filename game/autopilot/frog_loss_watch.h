#pragma once
// FrogLossWatch: the part of a score sheet that follows the frog in play. A
// frog that is gone without a home slot having been filled with it is a lost
// life, noted with the world time and where it was last seen. Used by the
// arcade and retro stage watches, whose records count the slots.
#include "engine/core/object_ref.h"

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
    // filled now; the tally's `slots` is brought up to it.
    void follow(engine::World& world, int slots, StageTally& tally);

  private:
    engine::ObjectRef frog_;
    bool frogInPlay_ = false;  // frog_ was seen alive
    float frogX_ = 0, frogY_ = 0;
};

}  // namespace lilyhop::autopilot
