#pragma once
// BotSettings: how the arcade and retro bots plan and how much they vary
// their play.
#include <algorithm>

#include "game/autopilot/hop_planner.h"
#include "game/autopilot/person_pace.h"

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
    // The person-like pilot (person_pace.h): sees only what is drawn, a
    // reaction time late, and presses with timing jitter.
    bool person = false;
    PersonPace pace;
};

// The same settings for the person-like pilot: its presses may come up to
// `pace.pressJitter` late, so every move keeps the ground a lane mover
// covers in that time (at 3 units per second) on top of the frog's drawn
// width, it wants a wider berth to call a move comfortable, and it lands
// well inside a raft.
inline BotSettings asPerson(BotSettings s) {
    s.person = true;
    s.planner.hardMargin = 0.12f;
    s.planner.softMargin = 0.45f;
    s.planner.raftEdge = 0.2f;
    s.planner.slotTolerance = std::min(s.planner.slotTolerance, 0.35f);
    return s;
}

}  // namespace lilyhop::autopilot
