/*
 * Picks the bot for a run from the scene name and chains two steps onto the run's hooks: one after
 * every frame, where the bot acts and the run may be asked to quit, and one at the end, where its
 * results are printed. The closures share ownership of the bots, so a bot lives as long as the
 * hooks do even when the caller drops the returned pointer. `out` is captured by reference and
 * must outlive the run.
 */
#include "game/autopilot/autopilot_hooks.h"

#include "engine/core/world.h"
#include "engine/runtime/app_control.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/RetroAutopilot.h"
#include "game/autopilot/SurvivalPilot.h"
#include "game/autopilot/bot_hooks.h"
#include "game/autopilot/disk_hopper.h"

namespace lilyhop::autopilot {

std::shared_ptr<SurvivalPilot> attachSurvivalPilot(engine::HeadlessHooks& hooks,
                                                   const engine::RunOptions& options,
                                                   std::ostream& out) {
    auto bot = std::make_shared<SurvivalPilot>(options.seed, options.pilot == "person");
    chainBotHooks(
        hooks,
        [bot, stop = options.stopAfter](engine::World& world) {
            bot->afterFrame(world);
            // A stopAfter of 0 or less sets no limit. The count is read after the bot's own step,
            // so a game that ended in this very frame is included.
            if (stop > 0 && bot->gamesEnded() >= stop) engine::requestQuit(world.session());
        },
        [bot, &out](engine::World& world) {
            int number = 0;
            for (const SurvivalGame& game : bot->finish(world))
                out << game.line(++number, bot->seed()) << "\n";
            out.flush();
        });
    return bot;
}

std::shared_ptr<Autopilot> attachAutopilot(engine::HeadlessHooks& hooks,
                                           const engine::RunOptions& options, std::ostream& out) {
    // The platform-hopping test scene and the survival scenes have bots of
    // their own.
    if (options.scene == DiskHopper::kScene) {
        // This exact match has to come before the prefix test below: the scene is named
        // "Survival_Test", so it would otherwise be given the survival bot.
        attachDiskHopper(hooks, options, out);
        return nullptr;
    }
    if (options.scene.rfind("Survival", 0) == 0) {
        attachSurvivalPilot(hooks, options, out);
        return nullptr;
    }
    const bool person = options.pilot == "person";
    auto bot = person ? std::make_shared<Autopilot>(options.seed, asPerson(Autopilot::Settings{}))
                      : std::make_shared<Autopilot>(options.seed);
    // Each bot plays only the stages of its own mode and stays idle elsewhere.
    auto retroBot =
        person ? std::make_shared<RetroAutopilot>(options.seed, RetroAutopilot::personSettings())
               : std::make_shared<RetroAutopilot>(options.seed);
    chainBotHooks(
        hooks,
        [bot, retroBot, stop = options.stopAfter](engine::World& world) {
            bot->afterFrame(world);
            retroBot->afterFrame(world);
            // The two counts are added, so with stopAfter 3, two arcade stages and one retro stage
            // end the run. A game over ends it too, but only when a limit is set; without one the
            // run goes on.
            if (stop > 0 && (bot->stagesEnded() + retroBot->stagesEnded() >= stop ||
                             bot->gameOver() || retroBot->gameOver()))
                engine::requestQuit(world.session());
        },
        [bot, retroBot, &out](engine::World& world) {
            for (const StageTally& stage : bot->finish(world)) {
                for (const StageTally::Loss& loss : stage.losses)
                    out << lostFrogLine(loss.time, loss.x, loss.y) << loss.verdict.words() << "\n";
                out << stage.summaryLine() << "\n";
            }
            for (const RetroStageTally& retro : retroBot->finish(world)) {
                for (const StageTally::Loss& loss : retro.stage.losses)
                    out << lostFrogLine(loss.time, loss.x, loss.y) << loss.verdict.words() << "\n";
                out << retro.summaryLine() << "\n";
            }
            out.flush();
        });
    return bot;
}

}  // namespace lilyhop::autopilot
