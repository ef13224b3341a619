#pragma once
// What every bot needs to join a headless run: its steps chained after the
// hooks already set, and the line it writes for each lost frog.
#include <functional>
#include <string>

#include "engine/runtime/headless_runner.h"

namespace engine {
class World;
}

namespace lilyhop::autopilot {

// Runs `afterFrame` after the run's own afterFrame hook and `finish` after
// its own finish hook.
void chainBotHooks(engine::HeadlessHooks& hooks, std::function<void(engine::World&)> afterFrame,
                   std::function<void(engine::World&)> finish);

// "AUTOPILOT lost t=12.34 x=-1.20 y=3.00": when (world time) and where (world
// units) a frog was last seen before it died.
std::string lostFrogLine(double time, float x, float y);

}  // namespace lilyhop::autopilot
