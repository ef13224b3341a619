// Worlds share nothing: runs of each mode played by the bot on two threads at
// once end exactly as the same runs played one after the other, and a replay
// check runs beside a normal run in one process (as the leaderboard service
// checks submitted runs while others play).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/session.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/replay_session.h"
#include "engine/runtime/run_options.h"
#include "game/autopilot/autopilot_hooks.h"
#include "game/register_components.h"
#include "tests/support/temp_folder.h"

namespace {

struct Played {
    int code = -1;
    std::string dump;    // state records, preferences and every object at the end
    std::string output;  // the bot's summary lines
};

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A headless bot run of `scene` in a session and assets of its own.
Played playBot(const std::string& scene, double seconds, unsigned long long seed,
               const std::filesystem::path& folder, const std::string& record = "") {
    engine::GameAssets assets(LILYHOP_ASSET_DIR);
    engine::RunOptions options;
    options.headless = true;
    options.autopilot = true;
    options.scene = scene;
    options.seconds = seconds;
    options.seed = seed;
    options.dump = (folder / (scene + ".json")).string();
    options.record = record;
    engine::HeadlessHooks hooks;
    std::ostringstream out;
    lilyhop::autopilot::attachAutopilot(hooks, options, out);
    engine::Session session;
    Played p;
    p.code = engine::runHeadless(options, *assets.library, hooks, session);
    p.dump = readFile(options.dump);
    p.output = out.str();
    return p;
}

// Checks a replay in a session and assets of its own: 0 when it ends as recorded.
int checkReplay(const std::filesystem::path& replay) {
    engine::GameAssets assets(LILYHOP_ASSET_DIR);
    engine::RunOptions options;
    options.headless = true;
    options.replay = replay.string();
    return engine::runReplayHeadless(options, *assets.library, engine::HeadlessHooks{});
}

struct ModeRun {
    const char* scene;
    double seconds;
};
// A stage of each mode, long enough for hops, deaths, bonuses and a spawned row or two.
constexpr ModeRun kModes[] = {
    {"Arcade_Stage1", 25}, {"Retro_Stage1", 25}, {"Survival_Endless", 25}, {"Survival_Stage2", 20}};

TEST(ParallelWorlds, TwoRunsOfEachModeOnTwoThreadsEndAsPlayedOneAfterTheOther) {
    lilyhop::registerGameComponents();  // the component types: once, before any world
    for (const ModeRun& mode : kModes) {
        SCOPED_TRACE(mode.scene);
        test_support::TempFolder alone("alone"), a("thread-a"), b("thread-b");
        // Different seeds, so the two threads do different things at the same time.
        const Played firstAlone = playBot(mode.scene, mode.seconds, 3, alone.path());
        const Played secondAlone = playBot(mode.scene, mode.seconds, 4, alone.path());
        Played first, second;
        std::thread other([&] { second = playBot(mode.scene, mode.seconds, 4, b.path()); });
        first = playBot(mode.scene, mode.seconds, 3, a.path());
        other.join();
        EXPECT_EQ(firstAlone.code, 0);
        EXPECT_FALSE(firstAlone.output.empty());
        EXPECT_NE(firstAlone.dump, secondAlone.dump) << "the seeds should play differently";
        EXPECT_EQ(first.code, firstAlone.code);
        EXPECT_EQ(first.dump, firstAlone.dump);
        EXPECT_EQ(first.output, firstAlone.output);
        EXPECT_EQ(second.dump, secondAlone.dump);
        EXPECT_EQ(second.output, secondAlone.output);
    }
}

TEST(ParallelWorlds, AReplayCheckOfEachModeRunsBesideANormalRun) {
    lilyhop::registerGameComponents();
    for (const ModeRun& mode : kModes) {
        SCOPED_TRACE(mode.scene);
        test_support::TempFolder folder("replay-beside");
        const auto replay = folder / "run.replay";
        ASSERT_EQ(playBot(mode.scene, mode.seconds, 5, folder.path(), replay.string()).code, 0);
        const Played alone = playBot("Arcade_Stage2", 20, 6, folder.path());
        int checked = -1;
        std::thread checker([&] { checked = checkReplay(replay); });
        const Played beside = playBot("Arcade_Stage2", 20, 6, folder.path());
        checker.join();
        EXPECT_EQ(checked, 0) << "the replay no longer ends as recorded beside another run";
        EXPECT_EQ(beside.dump, alone.dump);
    }
}

}  // namespace
