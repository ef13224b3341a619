/*
 * Adds a bot to a run by wrapping the present hooks in new ones, so bots attached as A and then B
 * also run in that order.
 */
#include "game/autopilot/bot_hooks.h"

#include <cstdio>
#include <utility>

namespace lilyhop::autopilot {

void chainBotHooks(engine::HeadlessHooks& hooks, std::function<void(engine::World&)> afterFrame,
                   std::function<void(engine::World&)> finish) {
    // Copied before the hook is replaced; an unset hook stays empty and is skipped, as calling it
    // would throw.
    auto before = hooks.afterFrame;
    hooks.afterFrame = [before, step = std::move(afterFrame)](engine::World& world) {
        if (before) before(world);
        step(world);
    };
    auto ending = hooks.finish;
    hooks.finish = [ending, last = std::move(finish)](engine::World& world) {
        if (ending) ending(world);
        last(world);
    };
}

std::string lostFrogLine(double time, float x, float y) {
    char line[96];
    std::snprintf(line, sizeof line, "AUTOPILOT lost t=%.2f x=%.2f y=%.2f", time, double(x),
                  double(y));
    return line;
}

}  // namespace lilyhop::autopilot
