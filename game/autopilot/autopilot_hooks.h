#pragma once
// Wires the autopilot into a headless run (`lilyhop --headless --autopilot`):
// the bot looks and presses after every frame, and at the end of the run it
// writes one summary line per stage played to `out`, each lost frog first:
//   AUTOPILOT lost t=12.34 x=-1.20 y=3.00
//   AUTOPILOT scene=Arcade_Stage1 seed=1 cleared=yes slots=4 lives_lost=1 time_left=23.45 score=512
// Hooks already set in `hooks` keep running, before the bot's. Returns the
// bot, for callers that want to look at it after the run. A run of the
// platform-hopping test scene gets its own bot (disk_hopper.h) and returns
// no arcade bot.
#include <memory>
#include <ostream>

#include "engine/runtime/headless_runner.h"
#include "engine/runtime/run_options.h"

namespace lilyhop::autopilot {

class Autopilot;
class SurvivalPilot;

// A scene whose name starts with "Survival" gets the survival bot (and
// nullptr back); every other scene the arcade bot.
std::shared_ptr<Autopilot> attachAutopilot(engine::HeadlessHooks& hooks,
                                           const engine::RunOptions& options, std::ostream& out);

// The survival bot on its own: one line per game at the end of the run.
std::shared_ptr<SurvivalPilot> attachSurvivalPilot(engine::HeadlessHooks& hooks,
                                                   const engine::RunOptions& options,
                                                   std::ostream& out);

}  // namespace lilyhop::autopilot
