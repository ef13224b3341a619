#pragma once
// What replays need from the arcade mode: its records back to program-start
// values at the start of a session, and the state a run ends in (the score
// counter, the lives, the stage scene and the frog in play).
namespace lilyhop {

void registerArcadeReplayHooks();

}  // namespace lilyhop
