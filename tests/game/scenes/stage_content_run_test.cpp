// Content of the shipped stages seen through whole headless runs of the
// executable: the bot eats a fly in its slot, the crossing snakes set off and
// leave at the far side, the gun post fires from its muzzle.
#include <gtest/gtest.h>

#include <string>

#include "stage_run.h"

using stage_run::count;
using stage_run::object;
using stage_run::play;
using stage_run::StageRun;

namespace {

TEST(StageContentRun, TheBotEatsAFlyInItsSlotAndIsPaid) {
    // With bot seed 1 a frog reaches the slot at x -3 while its fly sits there.
    StageRun r = play("Arcade_Stage1", 29.5, "", "fly", "--autopilot --seed 1");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_GE(count(r.out, "copy Text_Bns50fly at -3.000 6.250"), 1) << r.out;
    EXPECT_GE(count(r.out, "copy Sfx_Fly "), 1);
    EXPECT_GE(count(r.out, "copy HomeFrog at -3.000 6.250"), 1);
}

TEST(StageContentRun, CrossingSnakesSetOffAndTheGunPostFires) {
    // Stage 4's snake waits off screen at the left and crosses from 20 s at
    // one unit a second; stage 6's comes from the right from 15 s.
    const struct {
        const char* scene;
        double at;
        float minX, maxX;
    } snakes[] = {{"Arcade_Stage4", 19.5, -5.9f, -5.7f},
                  {"Arcade_Stage4", 26, -0.5f, 1.0f},
                  {"Arcade_Stage6", 14.5, 5.7f, 5.9f},
                  {"Arcade_Stage6", 21, -1.0f, 0.5f}};
    int n = 0;
    for (const auto& s : snakes) {
        SCOPED_TRACE(std::string(s.scene) + " at " + std::to_string(s.at));
        StageRun r = play(s.scene, s.at, "", "snake" + std::to_string(n++));
        ASSERT_EQ(r.code, 0) << r.out;
        const nlohmann::json* snake = object(r.dump, "CrossingSnake");
        ASSERT_NE(snake, nullptr);
        const float x = (*snake)["position"][0];
        EXPECT_GE(x, s.minX);
        EXPECT_LE(x, s.maxX);
        EXPECT_EQ((*snake)["tag"], "SnakeKill");
    }
    // Gone at the far border well before its 14 s are up.
    StageRun gone = play("Arcade_Stage6", 28.5, "", "snakegone");
    EXPECT_EQ(object(gone.dump, "CrossingSnake"), nullptr);
    // The gun post's shells leave its muzzle, first within 4 to 10 s.
    EXPECT_GE(count(gone.out, "copy ShellRight at -2.650 0.000 5.000"), 2) << gone.out;
}

}  // namespace
