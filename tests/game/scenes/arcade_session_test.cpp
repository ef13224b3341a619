// A world keeps its arcade run in its session: a stage played in a world
// made with the session of an earlier one carries the run on, and a world
// with a session of its own starts with none.
#include <gtest/gtest.h>

#include "game/arcade/shared_state.h"
#include "shipped_stage.h"

namespace {

using lilyhop::AppManagerRecord;
using lilyhop::UI_TextManagerRecord;

TEST(ArcadeSession, ALaterStageInTheSameSessionCarriesTheRunAFreshSessionHasNone) {
    engine::Session run;
    {
        scenes_test::ShippedStage first("Arcade_Stage1", run);
        first.play(0.1);
        run.record<UI_TextManagerRecord>().presentScore = 120;
        run.record<AppManagerRecord>().lfeCount = 2;
    }
    scenes_test::ShippedStage next("Arcade_Stage2", run);
    next.play(0.1);
    EXPECT_EQ(run.record<AppManagerRecord>().lfeCount, 2);
    EXPECT_EQ(run.record<UI_TextManagerRecord>().presentScore, 120);
    EXPECT_FALSE(run.record<AppManagerRecord>().STATIC_firstStge);

    // Started on its own with no run, a later stage ends at once (no lives):
    // nothing leaks in from the session above.
    scenes_test::ShippedStage alone("Arcade_Stage2");
    alone.play(0.1);
    EXPECT_EQ(alone.world.session().record<AppManagerRecord>().lfeCount, 0);
    EXPECT_TRUE(alone.world.session().record<AppManagerRecord>().isGameOver);
}

}  // namespace
