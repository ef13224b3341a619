// The shipped retro stages played headless through the real executable:
// scripted presses and the bot, read back from dumps, traces and the bot's
// summary lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_lilyhop.h"
#include "tests/support/temp_folder.h"

namespace {

struct RetroRun {
    std::string out;  // trace and bot lines
    nlohmann::json dump;
    int code = -1;

    // Times of the trace lines that contain `what`.
    std::vector<double> times(const std::string& what) const {
        std::vector<double> t;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.find(what) != std::string::npos && line.size() > 12 && line[0] == '[')
                t.push_back(std::stod(line.substr(1, 11)));
        return t;
    }
    const nlohmann::json* object(const std::string& path) const {
        return test_support::dumpedObject(dump, path);
    }
    const nlohmann::json& retro() const { return dump["state"]["AppManager_Retro"]; }
};

RetroRun runRetro(const std::string& name, double seconds, const std::string& script,
                  const std::string& extra = "", const std::string& scene = "Retro_Stage1") {
    const std::filesystem::path& dir = test_support::testFolder();
    const auto scriptFile = dir / ("retro_" + name + ".txt");
    const auto dumpFile = dir / ("retro_" + name + ".json");
    std::ofstream(scriptFile) << script;
    test_support::LilyhopRun run = test_support::runLilyhop(
        "--headless --trace --scene " + scene + " --seconds " + std::to_string(seconds) +
            " --script " + scriptFile.string() + " " + extra,
        dumpFile);
    RetroRun r;
    r.out = std::move(run.out);
    r.dump = std::move(run.dump);
    r.code = run.code;
    return r;
}

TEST(RetroStageRun, TheFirstStageStartsWithFiveLivesOnFourIconsAndAFrogAtFiveSeconds) {
    RetroRun r = runRetro("start", 4.9, "");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.retro()["lfeCount"], 5);
    EXPECT_EQ(r.retro()["STATIC_firstStge"], true);
    EXPECT_EQ(r.retro()["isPlaying"], false);
    for (const char* icon : {"Canvas/Life0", "Canvas/Life1", "Canvas/Life2", "Canvas/Life3"}) {
        ASSERT_NE(r.object(icon), nullptr) << icon;
        EXPECT_TRUE((*r.object(icon))["active"]) << icon;
    }
    EXPECT_TRUE(r.times("copy RetroFrog").empty());
    EXPECT_NEAR(int(r.dump["frames"]), 1470, 10);  // 300 frames a second

    RetroRun later = runRetro("start2", 5.2, "");
    const auto spawns = later.times("copy RetroFrog");
    ASSERT_EQ(spawns.size(), 1u) << later.out;
    EXPECT_NEAR(spawns[0], 5.0, 0.02);
}

TEST(RetroStageRun, ALaterStageNamedOnTheCommandLineStartsAFreshRun) {
    for (const char* scene : {"Retro_Stage2", "Retro_Stage3"}) {
        SCOPED_TRACE(scene);
        RetroRun r = runRetro(std::string("direct_") + scene, 5.5, "", "", scene);
        ASSERT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(r.retro()["lfeCount"], 5);
        EXPECT_EQ(r.retro()["STATIC_firstStge"], false);  // the stage's own rules stand
        EXPECT_EQ(r.dump["state"]["UI_TextManager"]["presentScore"], 0);
        EXPECT_EQ(r.times("copy RetroFrog").size(), 1u) << r.out;
        ASSERT_NE(r.object("Canvas/GameOver"), nullptr);
        EXPECT_FALSE((*r.object("Canvas/GameOver"))["active"]);
        EXPECT_TRUE((*r.object("Canvas/Life3"))["active"]);
    }
}

TEST(RetroStageRun, ADeathBringsTheNextFrogTwoSecondsLater) {
    // A hop into the first road lane just as a car passes.
    RetroRun r = runRetro("death", 8.5, "6.0 key w\n");
    ASSERT_EQ(r.code, 0) << r.out;
    const auto deaths = r.times("copy RetroDeadFrog");
    const auto frogs = r.times("copy RetroFrog ");
    ASSERT_EQ(deaths.size(), 1u) << r.out;
    ASSERT_EQ(frogs.size(), 2u) << r.out;
    EXPECT_NEAR(frogs[1], deaths[0] + 2, 0.02);
    EXPECT_EQ(r.retro()["lfeCount"], 4);
    EXPECT_FALSE((*r.object("Canvas/Life3"))["active"]);
    EXPECT_TRUE((*r.object("Canvas/Life2"))["active"]);
}

TEST(RetroStageRun, UpThenDownOnOpenGroundScoresOneAndPauseStopsTheBar) {
    // Two hops right along the bank to a clear column, then up and back.
    RetroRun r = runRetro("updown", 7.2, "5.2 key d\n5.4 key d\n5.6 key w\n5.8 key s\n6.2 key p\n");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.dump["state"]["UI_TextManager"]["presentScore"], 1);
    EXPECT_EQ(r.dump["prefs"]["TopScore_Retro"], 1);
    EXPECT_FALSE(r.dump["prefs"].contains("TopScore"));
    const nlohmann::json* frog = r.object("RetroFrog");
    ASSERT_NE(frog, nullptr) << r.out;
    EXPECT_NEAR(float((*frog)["position"][0]), 2, 1e-3);
    EXPECT_NEAR(float((*frog)["position"][1]), -6, 1e-3);
    // The bar drained from the first frog (5 s) to the pause (6.2 s + 0.3 s):
    // 1.5 s at 300 frames a second, 0.00005 a frame, from its start of 0.6.
    // The fill's centre shows the value: 0.55 + (value - 1) x 7.7 / 2.
    const nlohmann::json* fill = r.object("Canvas/TimerBar/Fill");
    ASSERT_NE(fill, nullptr);
    const float value = 0.6f - 1.5f * 300 * 0.00005f;
    EXPECT_NEAR(float((*fill)["position"][0]), 0.55f + (value - 1) * 7.7f / 2, 0.01f);
    EXPECT_EQ(r.dump["timeScale"], 0);
}

TEST(RetroStageRun, TheBotClearsTheThreeStagesWithTheirTimingsAndTheChainEndsAtTheMenu) {
    RetroRun r = runRetro("bot", 110, "", "--autopilot --seed 4");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::regex line(
        "AUTOPILOT scene=(Retro_Stage\\d) seed=4 cleared=(\\w+) slots=(\\d) lives_lost=(\\d+) "
        "time_left=[\\d.]+ score=(\\d+) bar_left=([\\d.]+)");
    std::vector<std::smatch> stages;
    std::vector<std::string> scenes;
    int lastScore = 0;
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), line);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        scenes.push_back(m[1]);
        EXPECT_EQ(m[2], "yes") << m[0];
        EXPECT_EQ(m[3], "5") << m[0];
        EXPECT_GT(std::stof(m[6]), 0.1f) << m[0];
        // The score carries from stage to stage.
        EXPECT_GT(std::stoi(m[5]), lastScore) << m[0];
        lastScore = std::stoi(m[5]);
    }
    ASSERT_EQ(scenes, (std::vector<std::string>{"Retro_Stage1", "Retro_Stage2", "Retro_Stage3"}))
        << r.out;

    // Each arrival brings the next frog 0.5 s later, but the fifth of a stage:
    // it plays the clear sound and the next stage loads 5 s after it.
    const auto arrivals = r.times("copy RetroHomeFrog");
    const auto frogs = r.times("copy RetroFrog");
    const auto clears = r.times("copy Sfx_RetroClear");
    const auto loads = r.times("scene loaded");
    ASSERT_EQ(arrivals.size(), 15u);
    ASSERT_EQ(clears.size(), 3u);
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        SCOPED_TRACE(i);
        if (i % 5 == 4) {
            EXPECT_NEAR(clears[i / 5], arrivals[i], 0.01);
            ASSERT_GT(loads.size(), i / 5 + 1);
            EXPECT_NEAR(loads[i / 5 + 1], arrivals[i] + 5, 0.02);
            continue;
        }
        bool next = false;
        for (double f : frogs) next = next || std::abs(f - (arrivals[i] + 0.5)) < 0.02;
        EXPECT_TRUE(next);
    }
    // The final stage shows its notice and then goes to the menu.
    EXPECT_NE(r.out.find("scene loaded Steam_MainMenu"), std::string::npos);
    // Lives carried over from stage to stage: the bot lost none here.
    EXPECT_EQ(r.dump["state"]["AppManager_Retro"]["lfeCount"], 5);
}

}  // namespace
