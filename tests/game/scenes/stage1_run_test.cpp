// The first arcade stage played headless through the real executable: what
// its dumps and traces show after scripted input.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "headless_play.h"

namespace {

using StageRun = scene_test::HeadlessPlay;

StageRun play(const std::string& scene, double seconds, const std::string& script, const std::string& tag) {
    return scene_test::playHeadless("--scene " + scene, seconds, script, tag);
}

int count(const std::string& haystack, const std::string& needle) {
    int n = 0;
    for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

const nlohmann::json* object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

}  // namespace

TEST(Stage1Run, ForwardHopScoresOnceAndTheGateDropsAQuickSecondPress) {
    // The frog lands at 2 s and may hop from 3 s; the second press comes 0.1 s
    // after the first, inside the 0.2 s gate, and is lost.
    StageRun r = play("Arcade_Stage1", 3.6, "3.2 key w\n3.3 key d\n", "hop");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.dump["state"]["UI_TextManager"]["presentScore"], 1);
    EXPECT_EQ(count(r.out, "copy Text_1pt"), 1) << r.out;
    EXPECT_EQ(r.dump["state"]["AppManager"]["STATIC_firstStge"], true);
    EXPECT_EQ(r.dump["prefs"]["TopScore"], 1);  // the best rises with the score
}

TEST(Stage1Run, PauseStopsTheClockAndResumeRestartsIt) {
    StageRun r = play("Arcade_Stage1", 8, "4 key p\n6 click Canvas/PauseDialog/Resume\n", "pause");
    ASSERT_EQ(r.code, 0) << r.out;
    // Counting ran from 2 s to 4.3 s (the dialog stops time 0.3 s after opening)
    // and again from 6 s to 8 s: about 4.3 s gone of 60.
    float left = r.dump["state"]["StgTmeManager"]["tmr"];
    EXPECT_NEAR(left, 60 - 4.3, 0.1);
    EXPECT_EQ(r.dump["timeScale"], 1);
}

TEST(Stage1Run, TheClockTurnsRedAtTenSecondsAndTheTimeOutEndsTheGame) {
    StageRun red = play("Arcade_Stage1", 53, "", "red");
    ASSERT_EQ(red.code, 0) << red.out;
    ASSERT_NE(object(red.dump, "Canvas/Tme/Red"), nullptr);
    EXPECT_TRUE((*object(red.dump, "Canvas/Tme/Red"))["active"]);
    EXPECT_FALSE((*object(red.dump, "Canvas/Tme/White"))["active"]);

    StageRun out = play("Arcade_Stage1", 63, "", "timeout");
    ASSERT_EQ(out.code, 0) << out.out;
    EXPECT_TRUE((*object(out.dump, "Canvas/GameOver"))["active"]);
    EXPECT_EQ(out.dump["state"]["AppManager"]["isPlaying"], false);
    EXPECT_EQ(out.dump["state"]["AppManager"]["lfeCount"], 4);  // no life taken
    EXPECT_EQ(object(out.dump, "Canvas/Tme/Red/Countdown"), nullptr);  // the countdown sound is gone
}
