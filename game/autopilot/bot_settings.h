#pragma once
// BotSettings: how the arcade and retro bots plan and how much they vary
// their play.
#include "game/autopilot/hop_planner.h"

namespace lilyhop::autopilot {

struct BotSettings {
    PlannerSettings planner;
    double replanEvery = 0.1;  // seconds between plans while the frog waits
    // With a seed the bot varies its play the way a person does, so that
    // runs with different seeds meet the lanes in different phases: it
    // looks at the lanes up to `lookFirst` seconds before a new frog's
    // first hop, and takes up to `reaction` seconds after each landing
    // before it may hop again. Without a seed both are 0.
    double lookFirst = 1.5;
    double reaction = 0.06;
};

}  // namespace lilyhop::autopilot
