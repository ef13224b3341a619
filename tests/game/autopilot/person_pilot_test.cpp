// The person-like pilot (--autopilot=person) and the death witness, on two
// fixture stages played through the real executable: a hidden kill object
// across the road makes invisible deaths (the pilot cannot see it, and the
// witness says nothing drawn showed), and a stage with generous gaps is
// cleared with no invisible death. A survival bot that restarts after a game
// over presses play again through the recorded path, so its session replays.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/game/scenes/stage_run.h"
#include "tests/support/linked_assets.h"

namespace {

namespace fs = std::filesystem;

// The shipped assets with the scenes of tests/fixtures/game/autopilot added.
class PilotAssets {
  public:
    PilotAssets()
        : dir_({"sprites", "sounds", "music", "fonts", "templates", "input", "settings"},
               LILYHOP_TEST_FIXTURES "/game/autopilot/scenes") {}
    const fs::path& root() const { return dir_.root(); }
    const prefs_test::TempFolder& dir() const { return dir_.folder(); }

  private:
    test_support::LinkedAssets dir_;
};

std::vector<std::string> linesWith(const std::string& text, const std::string& start) {
    std::vector<std::string> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(start, 0) == 0) out.push_back(line);
    return out;
}

stage_run::StageRun play(const PilotAssets& assets, const std::string& scene,
                         const std::string& pilot, int seed, double seconds) {
    return stage_run::runExecutable("--headless --assets " + assets.root().string() + " --scene " +
                                        scene + " " + pilot + " --seed " + std::to_string(seed) +
                                        " --seconds " + std::to_string(seconds) + " --stop-after 1",
                                    assets.dir() / ("dump_" + scene + ".json"));
}

TEST(PersonPilot, AHiddenKillObjectMakesInvisibleDeathsThatThePractisedBotAvoids) {
    PilotAssets assets;
    const auto person = play(assets, "PersonHidden", "--autopilot=person", 1, 30);
    ASSERT_EQ(person.code, 0) << person.out;
    const auto lost = linesWith(person.out, "AUTOPILOT lost ");
    // The frog hops into the object it cannot see, every life.
    ASSERT_EQ(lost.size(), 4u) << person.out;
    for (const std::string& line : lost) {
        EXPECT_NE(line.find(" cause=HiddenKill seen=none"), std::string::npos) << line;
        EXPECT_NE(line.find(" y=-3."), std::string::npos) << line;
    }
    // The practised bot plans on the colliders, so it never walks into it.
    const auto bot = play(assets, "PersonHidden", "--autopilot", 1, 30);
    ASSERT_EQ(bot.code, 0) << bot.out;
    EXPECT_EQ(bot.out.find("cause=HiddenKill"), std::string::npos) << bot.out;
}

TEST(PersonPilot, ClearsAStageWithGenerousGapsAndEveryDeathShows) {
    PilotAssets assets;
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        const auto run = play(assets, "PersonGaps", "--autopilot=person", seed, 70);
        ASSERT_EQ(run.code, 0) << run.out;
        const auto summary = linesWith(run.out, "AUTOPILOT scene=PersonGaps ");
        ASSERT_EQ(summary.size(), 1u) << run.out;
        EXPECT_NE(summary[0].find(" cleared=yes slots=4"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("seen=none"), std::string::npos) << run.out;
    }
}

TEST(SurvivalBot, ASessionWithRestartsReplaysAndItsKeptBestRunPlays) {
    PilotAssets assets;
    const fs::path replay = assets.dir() / "session.replay";
    const std::string prefs = (assets.dir() / "prefs.json").string();
    // The pilot cannot see the kill object across the fifth row, so every
    // game ends there and the bot presses play again.
    const auto rec = stage_run::runExecutable(
        "--headless --assets " + assets.root().string() +
            " --scene Survival_StageHidden --autopilot=person --seed 1 --seconds 16 --prefs " +
            prefs + " --record " + replay.string(),
        assets.dir() / "recorded.json");
    ASSERT_EQ(rec.code, 0) << rec.out;
    ASSERT_NE(rec.out.find("AUTOPILOT survival game=3 "), std::string::npos) << rec.out;

    const auto back = stage_run::runExecutable(
        "--headless --assets " + assets.root().string() + " --replay " + replay.string(),
        assets.dir() / "replayed.json");
    ASSERT_EQ(back.code, 0) << back.out;
    for (const char* part : {"scene", "frames", "state", "objects", "prefs"})
        EXPECT_EQ(rec.dump[part], back.dump[part]) << part;

    const fs::path best = assets.dir() / "best-survival.replay";
    ASSERT_TRUE(fs::exists(best));
    const auto bestBack = stage_run::runExecutable(
        "--headless --assets " + assets.root().string() + " --replay " + best.string(),
        assets.dir() / "best.json");
    EXPECT_EQ(bestBack.code, 0) << bestBack.out;
}

}  // namespace
