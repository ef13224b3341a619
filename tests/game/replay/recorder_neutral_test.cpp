// The recorder only watches: the same session played with and without it, in
// one process, ends in the same world, and beginSession makes the second
// session start like the first even though the first left records behind.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_player.h"
#include "engine/runtime/replay_recorder.h"
#include "game/register_components.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

struct Played {
    nlohmann::json dump;
    engine::Replay session;
};

Played playFirstStage(engine::GameAssets& assets, bool record) {
    engine::Session session;
    engine::beginSession(session, 21, *assets.library, "Arcade_Stage1");
    engine::World world(session);
    assets.library->attach(world);
    std::unique_ptr<engine::ReplayRecorder> recorder;
    if (record) {
        engine::RecorderSetup setup;
        setup.seed = 21;
        setup.modes = engine::loadReplayModes(engine::replayModesFile(LILYHOP_ASSET_DIR));
        recorder = std::make_unique<engine::ReplayRecorder>(world, std::move(setup));
    }
    world.loadSceneNow("Arcade_Stage1");
    for (int frame = 1; frame <= 7200; ++frame) {
        if (frame > 1500 && frame % 240 == 0) world.input().keyDown(frame % 960 == 0 ? "a" : "w");
        if (frame > 1500 && frame % 240 == 1) {
            world.input().keyUp("w");
            world.input().keyUp("a");
        }
        world.frame(1.0f / 600);
    }
    Played p;
    if (recorder) {
        EXPECT_EQ(recorder->finish(), "");
        p.session = recorder->session();
    }
    p.dump = nlohmann::json::parse(engine::dumpWorldJson(world));
    return p;
}

TEST(RecorderNeutral, ASessionEndsTheSameWithOrWithoutTheRecorder) {
    lilyhop::registerGameComponents();
    engine::GameAssets assets(LILYHOP_ASSET_DIR);
    const Played plain = playFirstStage(assets, false);
    const Played recorded = playFirstStage(assets, true);
    EXPECT_GT(plain.dump["state"]["UI_TextManager"]["presentScore"].get<int>(), 0);
    EXPECT_EQ(plain.dump, recorded.dump);

    // Every applied transition, on the frame it arrived: 24 presses and, after
    // all but the last, a release of both keys (a release of a key not held
    // counts too: it is what was fed).
    EXPECT_EQ(recorded.session.events.size(), 24u + 23u * 2);
    EXPECT_EQ(recorded.session.events.front().frame, 1680u);  // fed just before frame 1680 ran
    EXPECT_EQ(recorded.session.scene, "Arcade_Stage1");
    EXPECT_EQ(recorded.session.seed, 21u);
    EXPECT_EQ(recorded.session.final.score,
              recorded.dump["state"]["UI_TextManager"]["presentScore"].get<int>());
}

// A session past the replay limits keeps no more input (memory stays flat),
// keeps no best run it could not play back, and its recording is cut at the
// last run end that fits, which then plays.
TEST(RecorderLimits, PastTheLimitsNothingMoreIsKeptAndTheRecordingIsCutAtARunEnd) {
    lilyhop::registerGameComponents();
    engine::GameAssets assets(LILYHOP_ASSET_DIR);
    prefs_test::TempFolder dir;
    engine::Preferences prefs;
    engine::Session session;
    session.setPreferences(&prefs);
    engine::beginSession(session, 5, *assets.library, "Arcade_Stage1");
    prefs_test::LogCapture log;
    {
        engine::World world(session);
        assets.library->attach(world);
        engine::RecorderSetup setup;
        setup.seed = 5;
        setup.modes = engine::loadReplayModes(engine::replayModesFile(LILYHOP_ASSET_DIR));
        setup.bestRunFolder = dir.path();
        setup.recordFile = (dir / "rec.replay").string();
        engine::ReplayRecorder recorder(world, std::move(setup));
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) world.frame(1.0f / 600);
        };
        world.loadSceneNow("Arcade_Stage1");
        frames(60);
        prefs.setInt("TopScore", 10);  // a new best in the first run
        world.requestSceneLoad("Steam_MainMenu");
        frames(2);
        const std::uint64_t firstRunEnd = world.frameCount() - 1;
        ASSERT_TRUE(std::filesystem::exists(dir / "best-arcade.replay"));
        EXPECT_TRUE(recorder.bestRuns().empty());  // the file holds it, not a second copy
        const std::string firstBest = prefs_test::readText(dir / "best-arcade.replay");

        // More input than a replay can hold: about 5 MiB of lines.
        for (int i = 0; i < 300000; ++i) {
            world.input().keyDown("tab");
            world.input().keyUp("tab");
        }
        frames(1);
        EXPECT_EQ(log.count("longer than a replay can hold"), 1);
        // All the input a replay can hold, kept packed.
        EXPECT_LT(recorder.heldInputBytes(), engine::kMaxReplayBytes / 10);
        world.requestSceneLoad("Arcade_Stage1");
        frames(60);
        prefs.setInt("TopScore", 20);  // a better run, too late to be played back
        EXPECT_EQ(recorder.finish(), "");
        EXPECT_EQ(log.count("best arcade run not kept"), 1);
        EXPECT_EQ(prefs_test::readText(dir / "best-arcade.replay"), firstBest);
        EXPECT_EQ(log.count("is cut at frame " + std::to_string(firstRunEnd)), 1)
            << (log.lines().empty() ? "" : log.lines().back());
    }
    const engine::Replay cut = engine::readReplayFile((dir / "rec.replay").string());
    EXPECT_EQ(cut.mode, "arcade");
    EXPECT_LT(std::filesystem::file_size(dir / "rec.replay"), engine::kMaxReplayBytes);
}

}  // namespace
