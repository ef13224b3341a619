#pragma once
// planHops(): chooses the frog's next hops from one StageView.
//
// The search is a best-first search over timed hop sequences. A state is the
// frog standing (or riding) at a lane position at some time, with the time
// its next hop can start (the lock and the gate of HopModel). From a state
// the frog may hop up, left, right or down after one of a few waits, or just
// wait longer. Each move is checked against every kill zone it can meet:
//   - standing: from the state until the hop starts, drifting with the
//     raft it rides;
//   - flying: from the moment the collider is back on (half the hop) to the
//     landing, in the turned box of a sideways hop;
//   - landing on a river lane: the frog's centre must be over a raft when
//     the collider comes back, and it then drifts with that raft;
//   - after landing: the frog must stay alive at least until it can hop again.
// A move must keep `hardMargin` clear of every kill zone. A move that keeps
// less than `softMargin`, or a river landing that would fail if the frog kept
// the drift of the raft it left (the collider can brush the old raft as it
// comes back on), costs extra seconds, so the bot takes such moves only when
// they save more than that. The goal is a hop into a free home slot; the
// cost is the time of arrival plus those extra seconds.
//
// When no arrival is found within the search budget, the plan leads to the
// highest state found among those from which the frog can stay alive for a
// few seconds more, and the bot plans again as it goes.
#include <vector>

#include "game/autopilot/hop_model.h"
#include "game/autopilot/stage_view.h"

namespace lilyhop::autopilot {

struct PlannerSettings {
    float hardMargin = 0.06f;    // x clearance every move must keep, units
    float softMargin = 0.3f;     // x clearance a comfortable move keeps, units
    double tightPenalty = 0.25;  // seconds added to a move inside the soft margin
    double slipPenalty = 2;      // seconds added to a river landing a slip would make fatal
    float raftEdge = 0.08f;      // the frog's centre lands this far inside a raft, units
    float slotTolerance = 0.4f;  // |frog x - slot x| of a clean arrival, units
    // Farther off (up to slotReach) the frog still overlaps the slot, which
    // wins over the hedge beside it, but only a frog in trouble aims there.
    float slotReach = 0.6f;
    double offCentrePenalty = 0.5;
    double horizon = 12;         // seconds ahead that states are expanded
    int maxExpansions = 3000;    // search budget, states
    double heuristicWeight = 2;  // > 1 trades the shortest route for a faster search
};

struct PlannedHop {
    double at = 0;  // seconds from the view: the frame in which the frog hops
    Hop hop = Hop::Up;
    double penalty = 0;  // extra seconds the search charged for this hop (tight, slip)
};

struct Plan {
    std::vector<PlannedHop> hops;  // in order
    bool reachesHome = false;      // the last hop lands in a free home slot
    double arrival = 0;            // seconds from the view at which it does
    int expanded = 0;              // states expanded by the search
};

// `earliestHop`: seconds from the view at which the frog's first hop can
// start (the next frame once the lock and gate are open). A view without a
// frog gives an empty plan.
Plan planHops(const StageView& view, double earliestHop, const PlannerSettings& settings = {});

// Whether `plan` (its hop times moved to seconds from this view) can still
// be flown as it stands: every hop safe, no hop charged more extra seconds
// than when it was planned, and home at the end if it was.
bool planStillHolds(const StageView& view, double earliestHop, const Plan& plan,
                    const PlannerSettings& settings = {});

// The hop model that fits the frog in the view.
HopModel hopModelOf(const StageView& view);

}  // namespace lilyhop::autopilot
