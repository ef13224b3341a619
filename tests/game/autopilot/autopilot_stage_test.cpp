// The autopilot plays the real first stage, headless, through the real input
// path (keys into the action map and the hop gate), and clears it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/runtime/game_assets.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/run_options.h"
#include "game/arcade/shared_state.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/autopilot_hooks.h"
#include "game/register_components.h"

namespace {

// The value of `key=` on the summary line of `scene` in the bot's report.
std::string field(const std::string& report, const std::string& scene, const std::string& key) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("AUTOPILOT scene=" + scene + " ") != 0) continue;
        const std::size_t at = line.find(" " + key + "=");
        if (at == std::string::npos) return "";
        const std::size_t from = at + key.size() + 2;
        return line.substr(from, line.find(' ', from) - from);
    }
    return "";
}

TEST(AutopilotStageTest, ClearsTheFirstStage) {
    lilyhop::registerGameComponents();
    auto assets = std::make_unique<engine::GameAssets>(LILYHOP_ASSET_DIR);

    engine::RunOptions options;
    options.headless = true;
    options.autopilot = true;
    options.scene = "Arcade_Stage1";
    options.seconds = 40;  // the clock gives 60 s; a good run clears in under 30
    options.seed = 1;
    engine::HeadlessHooks hooks;
    std::ostringstream report;
    auto bot = lilyhop::autopilot::attachAutopilot(hooks, options, report);
    ASSERT_EQ(engine::runHeadless(options, *assets->library, hooks), 0);
    // Its own model of the gate and the lock never had a press dropped.
    EXPECT_EQ(bot->pressesLost(), 0);

    SCOPED_TRACE(report.str());
    EXPECT_EQ(field(report.str(), "Arcade_Stage1", "seed"), "1");
    EXPECT_EQ(field(report.str(), "Arcade_Stage1", "cleared"), "yes");
    EXPECT_EQ(field(report.str(), "Arcade_Stage1", "slots"), "4");
    EXPECT_LE(std::stoi(field(report.str(), "Arcade_Stage1", "lives_lost")), 1);
    EXPECT_GT(std::stod(field(report.str(), "Arcade_Stage1", "time_left")), 10);
    // Every forward hop scored a point, and the frogs got home.
    EXPECT_GE(std::stoi(field(report.str(), "Arcade_Stage1", "score")), 4 * 12);
}

}  // namespace
