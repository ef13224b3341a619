#include "game/autopilot/autopilot_hooks.h"

#include <cstdio>

#include "game/autopilot/Autopilot.h"
#include "game/autopilot/RetroAutopilot.h"

namespace lilyhop::autopilot {

namespace {

void printLosses(const StageTally& stage, std::ostream& out) {
    for (const StageTally::Loss& loss : stage.losses) {
        char line[96];
        std::snprintf(line, sizeof line, "AUTOPILOT lost t=%.2f x=%.2f y=%.2f", loss.time,
                      double(loss.x), double(loss.y));
        out << line << "\n";
    }
}

}  // namespace

std::shared_ptr<Autopilot> attachAutopilot(engine::HeadlessHooks& hooks,
                                           const engine::RunOptions& options, std::ostream& out) {
    auto bot = std::make_shared<Autopilot>(options.seed);
    // Each bot plays only the stages of its own mode and stays idle elsewhere.
    auto retroBot = std::make_shared<RetroAutopilot>(options.seed);
    auto before = hooks.afterFrame;
    hooks.afterFrame = [bot, retroBot, before](engine::World& world) {
        if (before) before(world);
        bot->afterFrame(world);
        retroBot->afterFrame(world);
    };
    auto ending = hooks.finish;
    hooks.finish = [bot, retroBot, ending, &out](engine::World& world) {
        if (ending) ending(world);
        for (const StageTally& stage : bot->finish(world)) {
            printLosses(stage, out);
            out << stage.summaryLine() << "\n";
        }
        for (const RetroStageTally& retro : retroBot->finish(world)) {
            printLosses(retro.stage, out);
            out << retro.summaryLine() << "\n";
        }
        out.flush();
    };
    return bot;
}

}  // namespace lilyhop::autopilot
