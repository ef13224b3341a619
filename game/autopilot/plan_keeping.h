#pragma once
// keepOrReplan(): the bots' rule for a plan. The movers are predictable, so a
// route home that still holds (each hop still safe and no dearer than when it
// was planned) is kept, its hop times moved from the old look to this one;
// otherwise the planner searches again. Returns true when it searched.
#include "game/autopilot/hop_planner.h"

namespace lilyhop::autopilot {

// `plan` was made at world time `planAt`; `view` is a look at world time
// `now`, and `earliestHop` its seconds to the first possible hop.
bool keepOrReplan(Plan& plan, double planAt, double now, const StageView& view, double earliestHop,
                  const PlannerSettings& settings);

}  // namespace lilyhop::autopilot
