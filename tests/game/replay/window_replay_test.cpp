// Watching in the window, without a window: a replay recorded from the menu
// skips the menus at once, takes the viewer's keys (pause, 1x, 2x, 4x),
// swallows every other input so the game gets only the recorded one, and
// stops on its last frame, ending as recorded.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_control.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_player.h"
#include "engine/runtime/replay_window.h"
#include "engine/runtime/run_options.h"
#include "game/register_components.h"
#include "game/replay/BestRunButton.h"
#include "replay_kit.h"

namespace {

using namespace replay_test;

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

TEST(WindowReplay, SkipsToTheRunTakesTheViewerKeysAndStopsOnTheLastFrame) {
    prefs_test::TempFolder dir;
    prefs_test::writeText(dir / "s.txt",
                          "0.5 click Canvas/First/Play\n1.5 click Canvas/Modes/Arcade\n6 key w\n");
    RunResult rec =
        runLilyhop("--headless --scene Steam_MainMenu --seconds 8 --seed 8 --prefs " +
                       (dir / "prefs.json").string() + " --script " + (dir / "s.txt").string(),
                   dir / "rec.json");
    ASSERT_EQ(rec.code, 0) << rec.out;
    const fs::path file = dir / "best-arcade.replay";
    const engine::Replay replay = engine::readReplayFile(file.string());
    ASSERT_GT(replay.runStart, 60u);  // the menus came first

    lilyhop::registerGameComponents();
    engine::GameAssets assets(LILYHOP_ASSET_DIR);
    engine::Preferences prefs;
    engine::fillPreferences(prefs, replay);
    prefs_test::LogCapture log;
    {
        engine::RunOptions options;
        options.replay = file.string();
        engine::Session session;
        session.setPreferences(&prefs);
        const std::uint64_t seed =
            engine::beginSession(session, replay.seed, *assets.library, replay.scene);
        engine::World world(session);
        assets.library->attach(world);
        engine::WindowReplay watch(world, options, seed, assets.library->root(), nullptr);
        world.loadSceneNow(replay.scene);

        EXPECT_EQ(watch.speed(), 1);
        EXPECT_NE(watch.hint().find("ESC LEAVES"), std::string::npos);  // said on screen
        for (auto [key, speed] :
             {std::pair{SDLK_4, 4}, {SDLK_SPACE, 0}, {SDLK_p, 4}, {SDLK_2, 2}, {SDLK_1, 1}}) {
            EXPECT_TRUE(watch.handleEvent(keyDown(key)));
            EXPECT_EQ(watch.speed(), speed) << key;
        }
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        EXPECT_TRUE(watch.handleEvent(keyDown(SDLK_w)));  // never reaches the game
        EXPECT_TRUE(watch.handleEvent(click));
        SDL_Event window{};
        window.type = SDL_WINDOWEVENT;
        EXPECT_FALSE(watch.handleEvent(window));  // focus and size stay the runner's

        ASSERT_TRUE(watch.beforeFrame());
        EXPECT_EQ(world.frameCount() + 1, replay.runStart);  // the menus were played at once
        EXPECT_EQ(world.sceneName(), "Arcade_Stage1");
        do world.frame(1.0f / static_cast<float>(world.frameRateTarget()));
        while (watch.beforeFrame());
        EXPECT_EQ(world.frameCount(), replay.endFrame);
        EXPECT_EQ(watch.speed(), 0);  // the last frame stays up
        EXPECT_EQ(watch.hint(), "REPLAY OVER   ESC LEAVES");
        EXPECT_FALSE(watch.beforeFrame());
        EXPECT_EQ(watch.finish(), 0);
    }
    EXPECT_EQ(log.count("replay ended as recorded"), 1);
    EXPECT_EQ(prefs.getInt("TopScore"), replay.final.score);
}

// WATCH BEST RUN on the shipped menu asks to watch the kept run and to come
// back to that menu; the replay and the session after it leave the launch
// script out, so it does not play again.
TEST(WindowReplay, WatchingFromTheMenuComesBackToItWithoutTheLaunchScript) {
    prefs_test::TempFolder dir;
    // A kept run that plays (the button offers only such a file): one hop on
    // the first stage, scored and kept by a headless session.
    prefs_test::writeText(dir / "s.txt", "3 key w\n");
    ASSERT_EQ(
        runLilyhop("--headless --scene Arcade_Stage1 --seconds 5 --seed 4 --prefs " +
                       (dir / "prefs.json").string() + " --script " + (dir / "s.txt").string(),
                   dir / "d.json")
            .code,
        0);
    ASSERT_TRUE(fs::exists(dir / "best-arcade.replay"));
    lilyhop::registerGameComponents();
    engine::GameAssets assets(LILYHOP_ASSET_DIR);
    engine::Preferences prefs(dir / "prefs.json");
    engine::Session session;
    session.setPreferences(&prefs);
    {
        engine::World world(session);
        assets.library->attach(world);
        world.loadSceneNow("Steam_MainMenu");
        world.frame(1.0f / 600);
        auto* watch =
            world.findByPath("Canvas/Modes/WatchArcade")->getComponent<lilyhop::BestRunButton>();
        ASSERT_NE(watch, nullptr);
        watch->WatchBestRun();
    }
    auto request = engine::takeWatchRequest(session);
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(engine::quitRequested(session));  // the session ends for the replay
    EXPECT_EQ(request->file, (dir / "best-arcade.replay").string());
    EXPECT_EQ(request->backTo, "Steam_MainMenu");

    engine::RunOptions launch;
    launch.scene = "Splash";
    launch.script = (dir / "launch.txt").string();
    const engine::RunOptions view = engine::watchingOptions(launch, *request);
    EXPECT_EQ(view.replay, request->file);
    EXPECT_TRUE(view.script.empty());
    const engine::RunOptions next = engine::afterWatchingOptions(launch, *request, "Splash");
    EXPECT_EQ(next.scene, "Steam_MainMenu");
    EXPECT_TRUE(next.script.empty());
    EXPECT_TRUE(next.replay.empty());
}

}  // namespace
