// The arcade run's laps: the first stage starts lap one, the first stage's
// river for lap two (Arcade_Stage7) counts a lap, and the stages met again
// on a later lap drift faster by the lap rule (lane_drift.h).
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/lane_drift.h"
#include "shipped_stage.h"

namespace {

using lilyhop::AppManagerRecord;

float driftOf(engine::Session& run, const std::string& scene, const std::string& mover) {
    scenes_test::ShippedStage stage(scene, run);
    stage.play(0.1);
    engine::SceneObject* o = stage.world.findByPath(mover);
    if (!o) return 0;
    const auto* body = o->getComponent<engine::Rigidbody2D>();
    return body ? body->velocity().x : 0;
}

TEST(ArcadeLap, TheSecondLapCountsAtStage7AndItsStagesDriftFaster) {
    EXPECT_FLOAT_EQ(lilyhop::lapSpeedScale(0), 1);
    EXPECT_FLOAT_EQ(lilyhop::lapSpeedScale(1), 1.1f);
    EXPECT_FLOAT_EQ(lilyhop::lapSpeedScale(5), 1.2f);

    engine::Session run;  // one run through the stages

    const float firstLap = driftOf(run, "Arcade_Stage1", "Lanes/Road1_0");
    EXPECT_EQ(run.record<AppManagerRecord>().lap, 0);
    ASSERT_NE(firstLap, 0);
    const float firstLapStage2 = driftOf(run, "Arcade_Stage2", "Lanes/Road1_0");
    EXPECT_EQ(run.record<AppManagerRecord>().lap, 0);

    driftOf(run, "Arcade_Stage7", "Lanes/Road1_0");
    EXPECT_EQ(run.record<AppManagerRecord>().lap, 1);
    const float secondLapStage2 = driftOf(run, "Arcade_Stage2", "Lanes/Road1_0");
    EXPECT_EQ(run.record<AppManagerRecord>().lap,
              1);  // later stages of the lap keep it
    EXPECT_NEAR(secondLapStage2, 1.1f * firstLapStage2, 1e-3f * std::abs(firstLapStage2));

    // A new run starts on lap one again.
    EXPECT_FLOAT_EQ(driftOf(run, "Arcade_Stage1", "Lanes/Road1_0"), firstLap);
    EXPECT_EQ(run.record<AppManagerRecord>().lap, 0);
}

}  // namespace
