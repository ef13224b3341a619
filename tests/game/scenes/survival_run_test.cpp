// The endless survival run played headless through the real executable:
// what its dumps and traces show after scripted input and under the bot.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "headless_play.h"
#include "tests/support/temp_folder.h"

namespace {

using SurvRun = scene_runs::HeadlessRun;
using scene_runs::dumpedObject;

SurvRun play(double seconds, const std::string& script, const std::string& tag,
             const std::string& extra = "") {
    return scene_runs::playHeadless("Survival_Endless", seconds, script, tag, extra);
}

const nlohmann::json* object(const nlohmann::json& dump, const std::string& path) {
    return dumpedObject(dump, path);
}

// Times of the trace lines that contain `needle`.
std::vector<double> times(const std::string& out, const std::string& needle) {
    std::vector<double> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.find(needle) != std::string::npos && line.size() > 12)
            found.push_back(std::stod(line.substr(1, 10)));
    return found;
}

// "Hops" every 0.45 s from 1.2 s: keys w.
std::string hops(int count, double from = 1.2) {
    std::string s;
    for (int k = 0; k < count; ++k) s += std::to_string(from + 0.45 * k) + " key w\n";
    return s;
}

}  // namespace

TEST(SurvivalRun, HopsClimbTheMarkersPayAPointEachAndTheCameraFollowsFromTheFourth) {
    SurvRun three = play(3.0, hops(3), "three");
    ASSERT_EQ(three.code, 0) << three.out;
    // A point per hop; the start chunk's rows may add landing bonuses.
    EXPECT_EQ(stage_run::count(three.out, "copy Txt_Surv1pt"), 3) << three.out;
    EXPECT_GE(three.dump["state"]["Surv_TxtMgr"]["cur_Scre"].get<int>(), 3);
    EXPECT_EQ(three.dump["state"]["cmFllw"]["cnFll"], false);
    EXPECT_FLOAT_EQ((*object(three.dump, "Camera"))["position"][1].get<float>(), -1);
    EXPECT_NEAR((*object(three.dump, "Frog"))["position"][1].get<float>(), -0.3,
                1e-3);  // marker 2 of the start chunk
    // The first hop enters the start chunk's copy trigger: chunk 0 goes right above it.
    EXPECT_NE(three.out.find("copy Surv_Chunk00 at 0.000 5.400 0.000"), std::string::npos)
        << three.out;

    SurvRun four = play(3.5, hops(4), "four");
    ASSERT_EQ(four.code, 0) << four.out;
    EXPECT_EQ(four.dump["state"]["cmFllw"]["cnFll"], true);
    EXPECT_GT((*object(four.dump, "Camera"))["position"][1].get<float>(), 0);
    EXPECT_GE(four.dump["prefs"]["BstScre"].get<int>(), 4);  // the best rises during the run
    EXPECT_EQ(four.dump["prefs"]["BstScre"], four.dump["state"]["Surv_TxtMgr"]["cur_Scre"]);
}

TEST(SurvivalRun, TheHopIntoTheNextChunkIsBigAndItsMarkersFollowOn) {
    // Six hops reach marker 5 (the big hop with the cheer), the seventh is the
    // big hop into chunk 0's marker 0 at y 7.3.
    SurvRun r = play(5.2, hops(7), "seven");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(times(r.out, "copy Sfx_SurvCheer").size(), 1u) << r.out;
    EXPECT_NEAR((*object(r.dump, "Frog"))["position"][1].get<float>(), 7.3, 1e-3);
    EXPECT_NE(r.out.find("copy Surv_Chunk01 at 0.000 16.800 0.000"), std::string::npos) << r.out;
}

TEST(SurvivalRun, AHopIntoTheWallEndsTheRunAndThePanelArrivesWithinASecond) {
    // Four hops left: the frog touches the left wall of the start chunk.
    const std::string left = "1.2 key a\n1.45 key a\n1.7 key a\n1.95 key a\n";
    SurvRun soon = play(2.4, left, "wall_soon");
    ASSERT_EQ(soon.code, 0) << soon.out;
    const std::vector<double> deaths = times(soon.out, "copy Exp_SurvSplat");
    ASSERT_EQ(deaths.size(), 1u) << soon.out;
    EXPECT_EQ(soon.dump["state"]["AppManager_Surv"]["gamIsActv"], false);
    // The game over asked for a post, and the scene's leaderboard component
    // took the request in its next step (not signed in here: nothing posted).
    EXPECT_EQ(soon.dump["state"]["Leaderboard_Google"]["postScore"], false);
    EXPECT_EQ(soon.dump["prefs"]["AdCnt"], 1);
    const float camera = (*object(soon.dump, "Camera"))["position"][1];

    SurvRun late = play(deaths[0] + 0.85, left, "wall_late");
    ASSERT_EQ(late.code, 0) << late.out;
    EXPECT_NEAR((*object(late.dump, "Canvas/GameOver"))["position"][0].get<float>(), 0, 1e-3);
    EXPECT_EQ((*object(late.dump, "Camera"))["position"][1].get<float>(),
              camera);  // stopped at once
}

TEST(SurvivalRun, TheThirdGameOverShowsTheHouseAdvert) {
    auto prefs = test_support::testFolder() / "survival_adverts.json";
    std::filesystem::remove(prefs);
    const std::string left = "1.2 key a\n1.45 key a\n1.7 key a\n1.95 key a\n";
    for (int game = 1; game <= 3; ++game) {
        SurvRun r = play(3.5, left, "advert" + std::to_string(game), "--prefs " + prefs.string());
        ASSERT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(r.dump["prefs"]["AdCnt"], game == 3 ? 0 : game) << "game over " << game;
        EXPECT_EQ(object(r.dump, "AdvertCard") != nullptr, game == 3) << "game over " << game;
    }
}

TEST(SurvivalRun, TheBotClimbsChunksInOrderAndTheTailRepeats) {
    SurvRun r = play(150, "", "bot", "--autopilot");
    ASSERT_EQ(r.code, 0) << r.out;
    std::vector<int> order;
    std::regex copy(R"(copy Surv_Chunk(\d\d) at)");
    for (std::sregex_iterator it(r.out.begin(), r.out.end(), copy), end; it != end; ++it)
        order.push_back(std::stoi((*it)[1]));
    ASSERT_GE(order.size(), 27u) << r.out.substr(r.out.size() - 2000);
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Each game starts again at chunk 0.
        if (order[k] == 0) continue;
        const int before = order[k - 1];
        EXPECT_TRUE(order[k] == before + 1 || (before == 23 && order[k] == 15)) << "copy " << k;
    }
    EXPECT_NE(r.out.find("AUTOPILOT survival game=1 seed=3"), std::string::npos)
        << r.out.substr(r.out.size() - 500);
    // Chunks behind the frog are removed: only a few live at once.
    int chunks = 0;
    for (const auto& o : r.dump["objects"])
        if (o["path"].get<std::string>().rfind("Surv_Chunk", 0) == 0 &&
            o["path"].get<std::string>().find('/') == std::string::npos)
            ++chunks;
    EXPECT_LE(chunks, 4);
}
