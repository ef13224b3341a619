// The summary line: the fields a stage tuner greps for, with and without a seed.
#include "game/autopilot/stage_tally.h"

#include <gtest/gtest.h>

using lilyhop::autopilot::StageTally;

namespace {

TEST(StageTallyTest, SummaryLine) {
    StageTally cleared;
    cleared.scene = "Arcade_Stage1";
    cleared.seed = 7;
    cleared.slots = 4;
    cleared.cleared = true;
    cleared.livesLost = 1;
    cleared.timeLeft = 23.456f;
    cleared.score = 512;
    EXPECT_EQ(cleared.summaryLine(),
              "AUTOPILOT scene=Arcade_Stage1 seed=7 cleared=yes slots=4 lives_lost=1 "
              "time_left=23.46 score=512");

    StageTally lost;
    lost.scene = "Arcade_Stage2";
    lost.slots = 2;
    lost.livesLost = 4;
    EXPECT_EQ(lost.summaryLine(),
              "AUTOPILOT scene=Arcade_Stage2 seed=none cleared=no slots=2 lives_lost=4 "
              "time_left=0.00 score=0");
}

}  // namespace
