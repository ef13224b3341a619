#pragma once
// What sessions and replays need from the retro mode: its stage record back
// to program-start values at the start of a session, and the state a retro
// run ends in (the shared score counter, the retro lives, the stage scene and
// the frog in play).
namespace lilyhop {

void registerRetroReplayHooks();

}  // namespace lilyhop
