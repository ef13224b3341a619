#include "game/autopilot/autopilot_hooks.h"

#include <cstdio>

#include "game/autopilot/Autopilot.h"
#include "game/autopilot/disk_hopper.h"

namespace lilyhop::autopilot {

std::shared_ptr<Autopilot> attachAutopilot(engine::HeadlessHooks& hooks,
                                           const engine::RunOptions& options, std::ostream& out) {
    // The platform-hopping test scene has a bot of its own.
    if (options.scene == DiskHopper::kScene) {
        attachDiskHopper(hooks, options, out);
        return nullptr;
    }
    auto bot = std::make_shared<Autopilot>(options.seed);
    auto before = hooks.afterFrame;
    hooks.afterFrame = [bot, before](engine::World& world) {
        if (before) before(world);
        bot->afterFrame(world);
    };
    auto ending = hooks.finish;
    hooks.finish = [bot, ending, &out](engine::World& world) {
        if (ending) ending(world);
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
    };
    return bot;
}

}  // namespace lilyhop::autopilot
