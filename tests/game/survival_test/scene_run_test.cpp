// The shipped test scene "Survival_Test" played headless through the real
// executable, reading its traces and dumps.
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

struct SceneRun {
    int code = -1;
    std::string trace;
    nlohmann::json dump;
};

SceneRun playTestScene(double seconds, int seed, const std::string& script,
                       const std::string& tag) {
    const std::filesystem::path& dir = test_support::testFolder();
    const auto scriptFile = dir / ("survtest_" + tag + ".txt");
    const auto dumpFile = dir / ("survtest_" + tag + ".json");
    std::ofstream(scriptFile) << script;
    test_support::LilyhopRun run = test_support::runLilyhop(
        "--headless --trace --scene Survival_Test --seed " + std::to_string(seed) + " --seconds " +
            std::to_string(seconds) + " --script " + scriptFile.string(),
        dumpFile);
    SceneRun r;
    r.code = run.code;
    r.trace = std::move(run.out);
    r.dump = std::move(run.dump);
    return r;
}

// Times of the trace lines that contain `what`.
std::vector<double> timesOf(const std::string& trace, const std::string& what) {
    std::vector<double> out;
    const std::regex line(R"(\[\s*([0-9.]+)\] (.*))");
    std::smatch m;
    std::istringstream in(trace);
    for (std::string text; std::getline(in, text);)
        if (std::regex_match(text, m, line) && m[2].str().find(what) != std::string::npos)
            out.push_back(std::stod(m[1].str()));
    return out;
}

std::vector<int> landingSounds(const std::string& trace) {
    std::vector<int> out;
    const std::regex sound(R"(copy SurvTestSfxLand([0-9]))");
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), sound);
         it != std::sregex_iterator(); ++it)
        out.push_back(std::stoi((*it)[1].str()));
    return out;
}

float yOf(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o["position"][1];
    return -999;
}

// With this seed the rows of the scene carry a disk under each of four hops
// made 0.5 s apart from 0.5 s on.
constexpr int kLandingSeed = 7;
const char* kFourHops = "0.5 key w\n1.0 key w\n1.5 key w\n2.0 key w\n";

TEST(SurvivalTestScene, FourQuickHopsLandWithTheSoundsOfCounters2012) {
    SceneRun r = playTestScene(2.6, kLandingSeed, kFourHops, "four");
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_EQ(landingSounds(r.trace), (std::vector<int>{2, 0, 1, 2})) << r.trace;
    EXPECT_EQ(timesOf(r.trace, "scene loaded Survival_Test").size(), 1u) << "no death";
    EXPECT_EQ(r.dump["state"]["UI_TextManager"]["presentScore"], 4);
    EXPECT_EQ(timesOf(r.trace, "copy SurvTestFlash").size(), 4u);
}

TEST(SurvivalTestScene, TheFirstTwoForwardHopsLeaveTheCameraStill) {
    SceneRun two = playTestScene(1.45, kLandingSeed, "0.5 key w\n1.0 key w\n", "two");
    ASSERT_EQ(two.code, 0) << two.trace;
    EXPECT_EQ(two.dump["state"]["camFllw"]["cnFoll"], false);
    EXPECT_FLOAT_EQ(yOf(two.dump, "Camera"), 5.3f);

    SceneRun three = playTestScene(2.0, kLandingSeed, "0.5 key w\n1.0 key w\n1.5 key w\n", "three");
    ASSERT_EQ(three.code, 0) << three.trace;
    EXPECT_EQ(three.dump["state"]["camFllw"]["cnFoll"], true);
    // The third hop has ended on row 2 (y 2.6); the camera stands 4 above.
    EXPECT_NEAR(yOf(three.dump, "SurvTestFrog"), 2.6f, 1e-3f);
    EXPECT_NEAR(yOf(three.dump, "Camera"), 6.6f, 1e-3f);
}

TEST(SurvivalTestScene, AHopThatMissesTheDisksReloadsTheScene0301sAfterItStarted) {
    // A sideways hop from the spawn point, where there is no disk.
    SceneRun r = playTestScene(1.2, kLandingSeed, "0.5 key a\n", "miss");
    ASSERT_EQ(r.code, 0) << r.trace;
    const auto hops = timesOf(r.trace, "copy Sfx_Hop");
    const auto loads = timesOf(r.trace, "scene loaded Survival_Test");
    ASSERT_EQ(hops.size(), 1u);
    ASSERT_EQ(loads.size(), 2u) << r.trace;
    // The frog goes at 0.301 s, in the first frame at or after it; the
    // manager reloads in the frame after that (frames are 1/300 s).
    EXPECT_GE(loads[1] - hops[0], 0.301);
    EXPECT_LE(loads[1] - hops[0], 0.301 + 2.0 / 300 + 1e-3);
    // The new scene spawns a new frog and plays on.
    EXPECT_EQ(timesOf(r.trace, "copy SurvTestFrog").size(), 2u);
    EXPECT_EQ(r.dump["state"]["Surv_AppManager"]["isPlaying"], true);
}

TEST(SurvivalTestScene, ItsScoreIsItsOwnFromEveryStartAndNoModesBestIsWritten) {
    // Four hops onto disks score 4; sideways hops then take the frog off its
    // disk, the scene reloads and counts from 0 again.
    SceneRun r = playTestScene(
        5, kLandingSeed, std::string(kFourHops) + "2.5 key a\n2.9 key a\n3.3 key a\n", "ownscore");
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_EQ(timesOf(r.trace, "copy Text_1pt").size(), 4u);
    EXPECT_GE(timesOf(r.trace, "scene loaded Survival_Test").size(), 2u) << r.trace;
    EXPECT_EQ(r.dump["state"]["UI_TextManager"]["presentScore"], 0);
    for (const char* key : {"TopScore", "TopScore_Retro", "BstScre"})
        EXPECT_FALSE(r.dump["prefs"].contains(key)) << key;
}

}  // namespace
