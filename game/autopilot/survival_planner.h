#pragma once
// The survival bot's planner: a short search over timed hops. From the moment
// the frog may hop next it tries each of a few waits followed by a forward,
// left or right hop, three hops deep (depth), and checks every stretch exactly against
// the predicted kill zones (DriftBox): standing (drifting with what it rides),
// in the air from the moment the collider is back (half a forward hop; all of
// a sideways one), and after the last hop standing for `holdAfter` seconds.
// A forward hop lands on the next marker and takes the drift of the first
// platform its box meets on the way down, or none.
//
// The best plan makes the most forward hops, ends nearest the middle and
// starts soonest. When no plan is safe, it picks the first move that stays
// alive longest.
#include "game/autopilot/survival_look.h"

namespace lilyhop::autopilot {

enum class SurvivalAction { Wait, Up, Left, Right };

struct SurvivalMove {
    SurvivalAction action = SurvivalAction::Wait;
    double at = 0;      // seconds from the look
    bool safe = false;  // a whole safe plan was found
};

struct SurvivalPlannerSettings {
    float halfW = 0.27f, halfH = 0.26f;  // the frog's box, a little over its size
    float margin = 0.05f;                // kept clear of every kill zone
    double holdAfter = 0.6;              // standing safe this long after the plan
    double gate = 0.2;                   // seconds between two presses
    double latency = 1.0 / 300;          // a press moves the frog one frame later
    float wallX = 3.6f;                  // a frog beyond this x is too near a wall to stand
    int depth = 3;                       // hops searched
    double offCentre = 0.3;              // value lost for ending at a wall instead of the middle
    double waitCost = 0.2;               // value lost per second of waiting before the first hop
};

// `readyIn`: seconds from the look until the frog may hop (lock and gate open).
SurvivalMove planSurvival(const SurvivalView& view, double readyIn,
                          const SurvivalPlannerSettings& settings = {});

}  // namespace lilyhop::autopilot
