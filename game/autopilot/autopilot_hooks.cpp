#include "game/autopilot/autopilot_hooks.h"

#include <cstdio>
#include <functional>

#include "game/autopilot/Autopilot.h"
#include "game/autopilot/SurvivalPilot.h"

namespace lilyhop::autopilot {

namespace {

// Runs `look` after every frame and `report` at the end, after the hooks
// already set.
void chain(engine::HeadlessHooks& hooks, std::function<void(engine::World&)> look,
           std::function<void(engine::World&)> report) {
    auto before = hooks.afterFrame;
    hooks.afterFrame = [look, before](engine::World& world) {
        if (before) before(world);
        look(world);
    };
    auto ending = hooks.finish;
    hooks.finish = [report, ending](engine::World& world) {
        if (ending) ending(world);
        report(world);
    };
}

}  // namespace

std::shared_ptr<SurvivalPilot> attachSurvivalPilot(engine::HeadlessHooks& hooks, const engine::RunOptions& options,
                                                   std::ostream& out) {
    auto bot = std::make_shared<SurvivalPilot>(options.seed);
    chain(
        hooks, [bot](engine::World& world) { bot->afterFrame(world); },
        [bot, &out](engine::World& world) {
            int number = 0;
            for (const SurvivalGame& game : bot->finish(world)) out << game.line(++number, bot->seed()) << "\n";
            out.flush();
        });
    return bot;
}

std::shared_ptr<Autopilot> attachAutopilot(engine::HeadlessHooks& hooks,
                                           const engine::RunOptions& options, std::ostream& out) {
    if (options.scene.rfind("Survival", 0) == 0) {
        attachSurvivalPilot(hooks, options, out);
        return nullptr;
    }
    auto bot = std::make_shared<Autopilot>(options.seed);
    chain(
        hooks, [bot](engine::World& world) { bot->afterFrame(world); },
        [bot, &out](engine::World& world) {
            for (const StageTally& stage : bot->finish(world)) {
                for (const StageTally::Loss& loss : stage.losses) {
                    char line[96];
                    std::snprintf(line, sizeof line, "AUTOPILOT lost t=%.2f x=%.2f y=%.2f", loss.time,
                                  double(loss.x), double(loss.y));
                    out << line << "\n";
                }
                out << stage.summaryLine() << "\n";
            }
            out.flush();
        });
    return bot;
}

}  // namespace lilyhop::autopilot
