#pragma once
// What sessions and replays need from the survival run: its records (and the
// platform-hopping test scene's flags) back to program-start values at the
// start of a session, and the state a survival run ends in (the run's score,
// one life while the run is live, the scene and the frog in play).
namespace lilyhop {

void registerSurvivalReplayHooks();

}  // namespace lilyhop
