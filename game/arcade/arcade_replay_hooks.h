#pragma once
// What sessions and replays need from the arcade mode: at the start of a
// session its records back to their defaults (and a fresh run for a
// later stage started on its own), and the state a run ends in (the score
// counter, the lives, the stage scene and the frog in play).
#include "engine/runtime/replay_file.h"

namespace engine {
class World;
}

namespace lilyhop {

void registerArcadeReplayHooks();

// The end of a staged run with `lives` left: the shared score counter, the
// scene in play and the frog tagged "Player", if one is in play.
engine::ReplayFinalState stagedRunEnd(engine::World& world, int lives);

}  // namespace lilyhop
