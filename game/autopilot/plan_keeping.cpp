/*
 * Tests a copy of the plan, shifted to the present look, before replacing the caller's. Either way
 * the hop times then count from `now`, the next call's planAt.
 */
#include "game/autopilot/plan_keeping.h"

#include <utility>

namespace lilyhop::autopilot {

bool keepOrReplan(Plan& plan, double planAt, double now, const StageView& view, double earliestHop,
                  const PlannerSettings& settings) {
    Plan kept = plan;
    // Made at 10, looked at again at 10.5: a hop at 2 moves to 1.5.
    for (PlannedHop& h : kept.hops) h.at += planAt - now;
    if (kept.reachesHome && planStillHolds(view, earliestHop, kept, settings)) {
        plan = std::move(kept);
        return false;
    }
    plan = planHops(view, earliestHop, settings);
    return true;
}

}  // namespace lilyhop::autopilot
