// Sessions recorded by the real executable and played back headless: scripted
// and bot-played arcade runs end exactly as recorded, a changed replay is
// refused, and the best run of a mode is kept beside the preferences.
#include <gtest/gtest.h>

#include "engine/runtime/replay_file.h"
#include "replay_kit.h"

namespace {

using namespace replay_test;
using prefs_test::readText;
using prefs_test::writeText;

// Hops up the first stage once the frog has landed (2 s), pauses and resumes.
constexpr const char* kHops =
    "3.0 key w\n3.4 key w\n3.8 keydown a\n3.85 keyup a\n4.3 key w\n"
    "5 key p\n6 click Canvas/PauseDialog/Resume\n6.5 key w\n7 gamepad ps dpad_up\n";

struct Recorded {
    RunResult run;
    fs::path file;
};

Recorded record(const prefs_test::TempFolder& dir, const std::string& name, const std::string& args,
                const std::string& script = "") {
    Recorded r;
    r.file = dir / (name + ".replay");
    std::string all = "--headless " + args + " --record " + r.file.string();
    if (!script.empty()) {
        writeText(dir / (name + ".txt"), script);
        all += " --script " + (dir / (name + ".txt")).string();
    }
    r.run = runLilyhop(all, dir / (name + "_rec.json"));
    return r;
}

RunResult replay(const prefs_test::TempFolder& dir, const fs::path& file,
                 const std::string& extra = "") {
    return runLilyhop("--headless --replay " + file.string() + extra, dir / "replayed.json");
}

void expectSameEnd(const nlohmann::json& recorded, const nlohmann::json& replayed) {
    EXPECT_EQ(recorded["scene"], replayed["scene"]);
    EXPECT_EQ(recorded["frames"], replayed["frames"]);
    EXPECT_EQ(recorded["state"], replayed["state"]);
    EXPECT_EQ(recorded["objects"], replayed["objects"]);
    EXPECT_EQ(recorded["prefs"], replayed["prefs"]);
}

TEST(ReplayRun, ScriptedMenuAndBotRunsOfEachModeEndExactlyAsRecorded) {
    struct Case {
        const char* name;
        const char* mode;  // whose best run the session leaves beside the preferences
        std::string args, script;
    } cases[] = {
        {"scripted", "arcade", "--scene Arcade_Stage1 --seconds 9 --seed 3", kHops},
        // Touch: swipes, taps on the pause button and the dialog, and the stick.
        {"touch", "arcade", "--scene Arcade_Stage1 --seconds 8 --seed 3",
         "3 swipe up\n3.5 swipe up\n4 tap Canvas/Pause\n5 tap Canvas/PauseDialog/Resume\n5.6 swipe "
         "left\n"
         "6 stick 0 1\n6.3 stick 0 0\n"},
        // The window losing focus opens the pause dialog; its resume is pressed later.
        {"focus", "arcade", "--scene Arcade_Stage1 --seconds 8 --seed 3",
         "3 swipe up\n3.5 app background\n4.5 app foreground\n5 tap Canvas/PauseDialog/Resume\n5.6 "
         "key w\n"},
        // From the menu: Play opens the modes panel, Arcade loads the stage 1.25 s later.
        {"menu", "arcade", "--scene Steam_MainMenu --seconds 10 --seed 8",
         "0.5 click Canvas/First/Play\n1.5 click Canvas/Modes/Arcade\n6 key w\n6.5 key w\n7 key "
         "w\n"},
        // The bot clears the first stage and plays on into the second.
        {"bot", "arcade", "--autopilot --scene Arcade_Stage1 --seconds 40 --seed 11", ""},
        // Two hops right along the bank to a clear column, then up and back.
        {"retro scripted", "retro", "--scene Retro_Stage1 --seconds 7.2 --seed 3",
         "5.2 key d\n5.4 key d\n5.6 key w\n5.8 key s\n6.2 key p\n"},
        {"retro bot", "retro", "--autopilot --scene Retro_Stage1 --seconds 30 --seed 2", ""},
        {"survival scripted", "survival", "--scene Survival_Endless --seconds 7 --seed 3",
         "4 key w\n4.5 key w\n5 key w\n"},
        {"survival bot", "survival", "--autopilot --scene Survival_Endless --seconds 30 --seed 3",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs_test::TempFolder dir;
        Recorded rec =
            record(dir, "session", c.args + " --prefs " + (dir / "prefs.json").string(), c.script);
        ASSERT_EQ(rec.run.code, 0) << rec.run.out;
        engine::Replay kept = engine::parseReplay(readText(rec.file), rec.file.string());
        EXPECT_FALSE(kept.events.empty());
        EXPECT_EQ(kept.mode, c.mode);
        EXPECT_EQ(kept.endFrame, rec.run.dump["frames"].get<std::uint64_t>());
        const auto& state = rec.run.dump["state"];
        EXPECT_EQ(kept.final.score, std::string(c.mode) == "survival"
                                        ? state["Surv_TxtMgr"]["cur_Scre"].get<int>()
                                        : state["UI_TextManager"]["presentScore"].get<int>());
        EXPECT_GT(kept.final.score, 0);

        RunResult back = replay(dir, rec.file);
        ASSERT_EQ(back.code, 0) << back.out;
        EXPECT_NE(back.out.find("reproduces: score " + std::to_string(kept.final.score)),
                  std::string::npos)
            << back.out;
        expectSameEnd(rec.run.dump, back.dump);

        // The run raised the mode's best: it is kept, and plays back too.
        const fs::path best = dir / (std::string("best-") + c.mode + ".replay");
        ASSERT_TRUE(fs::exists(best));
        RunResult bestBack = replay(dir, best);
        EXPECT_EQ(bestBack.code, 0) << bestBack.out;
    }
}

TEST(ReplayRun, AChangedReplayIsRefusedWithTheReason) {
    prefs_test::TempFolder dir;
    Recorded rec = record(dir, "hops", "--scene Arcade_Stage1 --seconds 8 --seed 3", kHops);
    ASSERT_EQ(rec.run.code, 0) << rec.run.out;
    const std::string text = readText(rec.file);

    // One input line moved by a frame: the check catches it before anything plays.
    const auto at = text.find(" down w\n");
    ASSERT_NE(at, std::string::npos);
    const auto lineStart = text.rfind('\n', at) + 1;
    std::string edited = text;
    const std::uint64_t frame = std::stoull(text.substr(lineStart, at - lineStart));
    edited.replace(lineStart, at - lineStart, std::to_string(frame + 1));
    writeText(dir / "edited.replay", edited);
    RunResult changed = replay(dir, dir / "edited.replay");
    EXPECT_EQ(changed.code, 2);
    EXPECT_NE(changed.out.find("changed after it was recorded"), std::string::npos) << changed.out;

    // The same replay rewritten whole without its first hop (as an older build
    // whose game plays differently would see it): it plays, ends elsewhere and
    // is refused naming both ends and both builds.
    engine::Replay r = engine::parseReplay(text, "hops");
    r.events.erase(r.events.begin(), r.events.begin() + 2);
    r.build = "0.0.1";
    writeText(dir / "older.replay", engine::formatReplay(r));
    RunResult older = replay(dir, dir / "older.replay");
    EXPECT_EQ(older.code, 4) << older.out;
    for (const char* part :
         {"does not reproduce", "recorded score", "played back score", "build 0.0.1"})
        EXPECT_NE(older.out.find(part), std::string::npos) << part << "\n" << older.out;

    writeText(dir / "cut.replay", text.substr(0, text.size() / 2));
    EXPECT_EQ(replay(dir, dir / "cut.replay").code, 2);
    EXPECT_EQ(replay(dir, dir / "missing.replay").code, 2);
}

TEST(ReplayRun, TheBestArcadeRunIsKeptAndOnlyABetterOneReplacesIt) {
    prefs_test::TempFolder dir;
    const std::string prefs = " --prefs " + (dir / "prefs.json").string();
    const fs::path best = dir / "best-arcade.replay";
    auto play = [&](const std::string& name, const std::string& script) {
        writeText(dir / (name + ".txt"), script);
        return runLilyhop("--headless --scene Arcade_Stage1 --seconds 6 --seed 4" + prefs +
                              " --script " + (dir / (name + ".txt")).string(),
                          dir / (name + ".json"));
    };

    ASSERT_EQ(play("one", "3 key w\n").code, 0);
    ASSERT_TRUE(fs::exists(best));
    const std::string first = readText(best);
    engine::Replay kept = engine::parseReplay(first, "best");
    EXPECT_EQ(kept.mode, "arcade");
    EXPECT_EQ(kept.final.score, 1);
    EXPECT_TRUE(kept.prefs.empty());  // the session began with nothing stored

    ASSERT_EQ(play("none", "").code, 0);  // no hop: the best stays 1
    EXPECT_EQ(readText(best), first);

    ASSERT_EQ(play("three", "3 key w\n3.4 key w\n3.8 key w\n").code, 0);
    kept = engine::parseReplay(readText(best), "best");
    EXPECT_EQ(kept.final.score, 3);
    EXPECT_EQ(kept.prefs.at("TopScore"), 1);  // what the session started with

    RunResult back = replay(dir, best, prefs);
    ASSERT_EQ(back.code, 0) << back.out;
    EXPECT_EQ(readText(dir / "prefs.json").find("\"TopScore\": 3") != std::string::npos, true)
        << "watching does not write the player's preferences";
    EXPECT_EQ(back.dump["prefs"]["TopScore"], 3);
    EXPECT_LT(fs::file_size(best), 64u * 1024);
}

// Best runs live where the preferences live: written through a link (the
// link stays, killed writers' temporary files are swept), and nowhere when
// the preferences path is not a file (as with --prefs /dev/null).
TEST(ReplayRun, BestRunsFollowThePreferencesThroughLinksAndIntoMemory) {
    prefs_test::TempFolder dir;
    writeText(dir / "s.txt", "3 key w\n");
    auto play = [&](const fs::path& prefsPath) {
        return runLilyhop("--headless --scene Arcade_Stage1 --seconds 5 --seed 4 --prefs " +
                              prefsPath.string() + " --script " + (dir / "s.txt").string(),
                          dir / "d.json");
    };
    fs::create_directory(dir / "kept");
    fs::create_symlink(dir / "kept" / "arcade.replay", dir / "best-arcade.replay");
    writeText(dir / "kept" / "arcade.replay.tmp-Zz9Yy8", "lilyhop-replay 1\n");
    ASSERT_EQ(play(dir / "prefs.json").code, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "best-arcade.replay"));
    EXPECT_EQ(engine::parseReplay(readText(dir / "kept" / "arcade.replay"), "kept").final.score, 1);
    EXPECT_FALSE(fs::exists(dir / "kept" / "arcade.replay.tmp-Zz9Yy8"));

    prefs_test::TempFolder other;
    fs::create_directory(other / "prefs.json");  // a folder where the preferences should be
    writeText(other / "s.txt", "3 key w\n");
    RunResult r = play(other / "prefs.json");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(other.entries(), (std::vector<std::string>{"prefs.json", "s.txt"}));
}

// A damaged replay is refused as damaged (2), not played and judged (4):
// numbers that are not finite plain decimals, unknown pad families, a cut file.
TEST(ReplayRun, DamagedNumbersFamiliesAndCutFilesAreRefusedAsDamaged) {
    prefs_test::TempFolder dir;
    writeText(dir / "s.txt", "3 key w\n");
    const fs::path rec = dir / "rec.replay";
    ASSERT_EQ(runLilyhop("--headless --scene Arcade_Stage1 --seconds 5 --seed 4 --record " +
                             rec.string() + " --script " + (dir / "s.txt").string(),
                         dir / "d.json")
                  .code,
              0);
    const std::string good = readText(rec);
    const std::string body = good.substr(0, good.rfind("check "));
    const std::size_t frog = body.find("final frog ");
    ASSERT_NE(frog, std::string::npos);
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"nan frog", engine::sealReplay(body.substr(0, frog) + "final frog nan -6\n")},
        {"huge frog", engine::sealReplay(body.substr(0, frog) + "final frog 1e39 -6\n")},
        {"hex frog", engine::sealReplay(body.substr(0, frog) + "final frog 0x1p3 -6\n")},
        {"pad family",
         [&] {
             std::string t = body;
             t.insert(t.find('\n', t.find("\nrun ") + 1) + 1, "1 pad+ 7 Joystick\n");
             return engine::sealReplay(t);
         }()},
        {"cut short", good.substr(0, good.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(dir / "bad.replay", c.text);
        RunResult r = replay(dir, dir / "bad.replay", "");
        EXPECT_EQ(r.code, 2) << r.out;
    }
}

TEST(ReplayRun, TheModeTableDecidesWhichRunsAreKeptAndUnderWhichKey) {
    // A drill mode on the first stage keyed on TopScore: its run is kept as
    // best-drill, and no arcade run is, since the arcade mode is not listed.
    FixtureAssets assets(R"({"modes": [{"name": "drill", "bestKey": "TopScore",
                                        "scenes": ["Arcade_Stage1"], "starts": []}]})");
    prefs_test::TempFolder dir;
    writeText(dir / "s.txt", "3 key w\n");
    RunResult r = runLilyhop(
        "--headless --assets " + assets.root().string() + " --scene Arcade_Stage1 --seconds 5" +
            " --prefs " + (dir / "prefs.json").string() + " --script " + (dir / "s.txt").string(),
        dir / "d.json");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::exists(dir / "best-drill.replay"));
    EXPECT_FALSE(fs::exists(dir / "best-arcade.replay"));

    FixtureAssets broken(R"({"modes": [{"name": "drill", "bestKey": "TopScore", "scene": []}]})");
    RunResult check =
        runLilyhop("--check-assets --assets " + broken.root().string(), dir / "unused.json");
    EXPECT_EQ(check.code, 1);
    EXPECT_NE(check.out.find("replays.json: modes[0]: unknown member scene"), std::string::npos)
        << check.out;
}

TEST(WatchBestRun, TheMenuButtonWatchesTheKeptRunOnlyWhenThereIsOne) {
    FixtureAssets assets;
    prefs_test::TempFolder dir;
    const std::string common = "--headless --trace --assets " + assets.root().string() +
                               " --prefs " + (dir / "prefs.json").string() +
                               " --seconds 3 --script " + (dir / "s.txt").string();
    writeText(dir / "s.txt", "1 click Canvas/Arcade\n");
    RunResult none = runLilyhop(common + " --scene Replay_Menu", dir / "none.json");
    ASSERT_EQ(none.code, 0) << none.out;
    EXPECT_EQ(none.out.find("watch best run"), std::string::npos) << none.out;
    EXPECT_GE(none.dump["time"].get<double>(), 2.9);  // the button is greyed out: nothing happens

    writeText(dir / "s.txt", "3 key w\n");
    ASSERT_EQ(runLilyhop(common + " --scene Arcade_Stage1 --seconds 5", dir / "stage.json").code,
              0);
    ASSERT_TRUE(fs::exists(dir / "best-arcade.replay"));

    writeText(dir / "s.txt", "1 click Canvas/Retro\n1.5 click Canvas/Arcade\n");
    RunResult watch = runLilyhop(common + " --scene Replay_Menu", dir / "watch.json");
    ASSERT_EQ(watch.code, 0) << watch.out;
    EXPECT_NE(watch.out.find("watch best run " + (dir / "best-arcade.replay").string()),
              std::string::npos)
        << watch.out;
    EXPECT_EQ(watch.out.find("retro"), std::string::npos)
        << "no retro run is kept: its button does nothing";
    EXPECT_LT(watch.dump["time"].get<double>(), 1.6);  // the session ends to play the replay

    // A kept file that would not play (here cut short) greys the button out
    // and is kept aside, not offered.
    const std::string kept = readText(dir / "best-arcade.replay");
    writeText(dir / "best-arcade.replay", kept.substr(0, kept.size() / 2));
    writeText(dir / "s.txt", "1 click Canvas/Arcade\n");
    RunResult cut = runLilyhop(common + " --scene Replay_Menu", dir / "cut.json");
    ASSERT_EQ(cut.code, 0) << cut.out;
    EXPECT_EQ(cut.out.find("watch best run"), std::string::npos) << cut.out;
    EXPECT_FALSE(fs::exists(dir / "best-arcade.replay"));
    bool keptAside = false;
    for (const auto& e : fs::directory_iterator(dir.path()))
        keptAside |= e.path().filename().string().rfind("best-arcade.replay.corrupt-", 0) == 0;
    EXPECT_TRUE(keptAside);
}

}  // namespace
