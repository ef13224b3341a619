#pragma once
// What sessions and replays need from the arcade mode: at the start of a
// session its records back to program-start values (and a fresh run for a
// later stage started on its own), and the state a run ends in (the score
// counter, the lives, the stage scene and the frog in play).
namespace lilyhop {

void registerArcadeReplayHooks();

}  // namespace lilyhop
