#include "game/autopilot/autopilot_hooks.h"

#include "game/autopilot/Autopilot.h"
#include "game/autopilot/bot_hooks.h"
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
    chainBotHooks(
        hooks, [bot](engine::World& world) { bot->afterFrame(world); },
        [bot, &out](engine::World& world) {
            for (const StageTally& stage : bot->finish(world)) {
                for (const StageTally::Loss& loss : stage.losses)
                    out << lostFrogLine(loss.time, loss.x, loss.y) << "\n";
                out << stage.summaryLine() << "\n";
            }
            out.flush();
        });
    return bot;
}

}  // namespace lilyhop::autopilot
