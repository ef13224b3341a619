// RockDisappear: the wait before each pattern and the 20 s pattern itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/hazards/RockDisappear.h"
#include "hazard_world.h"

using namespace hazard_test;
using lilyhop::RockDisappear;

namespace {

// Hangs the picture and the kill zone under a holder that carries RockDisappear, then steps the
// world and compares the rock's clock, scale and zone with world time. A pattern is recognised by
// isSrking turning true, and the time of that frame is the zero point for later samples.
// GoogleTest builds a new fixture for each test, so clock and scale start afresh.
class RockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneObject* holder = world.createObject("Rock");
        rockPic = world.createObject("RockPicture", holder);
        zone = world.createObject("RockKill", holder);
        rock = holder->addComponent<RockDisappear>();
        rock->mainRock = rockPic;
        rock->deathThing = zone;
    }
    // Runs until the pattern starts; returns the world time of that frame.
    double runToPattern() {
        // The lambda is the condition for going on, so the run ends in the first frame with
        // isSrking set. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(runWhile(world, [&] { return !rock->isSrking; })) << "no pattern";
        return world.time();
    }

    engine::World world;
    engine::SceneObject* rockPic = nullptr;
    engine::SceneObject* zone = nullptr;
    RockDisappear* rock = nullptr;
};

class RockWaitTest : public RockTest, public ::testing::WithParamInterface<float> {};

// The wait clock must pass max(5, delay) strictly, before the first pattern and after a restart.
TEST_P(RockWaitTest, WaitsJustOverTheLongerOfFiveSecondsAndTheDelay) {
    rock->delay = GetParam();
    const float wait = std::max(5.0f, GetParam());
    for (int pattern = 0; pattern < 2; ++pattern) {
        // Stops in the frame where the clock equals the wait, for example 5 for a delay of 3 and 8
        // for a delay of 8. One more frame must then start the pattern.
        ASSERT_TRUE(runWhile(world, [&] { return rock->tmr < wait && !rock->isSrking; }));
        EXPECT_EQ(rock->tmr, wait);
        EXPECT_FALSE(rock->isSrking);
        world.frame(kFrame);
        EXPECT_TRUE(rock->isSrking);
        const float held = rock->tmr;
        const double began = world.time();
        runUntil(world, began + 19.9);
        EXPECT_EQ(rock->tmr, held);  // held while the pattern runs
        EXPECT_TRUE(rock->isSrking);
        runUntil(world, began + 20);
        EXPECT_FALSE(rock->isSrking);
        EXPECT_EQ(rock->tmr, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, RockWaitTest, ::testing::Values(0.0f, 3.0f, 5.0f, 8.0f));

TEST_F(RockTest, PatternShrinksHidesAndRegrowsTheRockWithTheKillZoneOnWhileItIsGone) {
    world.frame(kFrame);
    EXPECT_FALSE(zone->activeSelf());
    const double t0 = runToPattern();
    struct Sample {
        double at;
        float sx, sy;
        bool zoneOn;
    };
    // Samples sit 0.05 s either side of the steps at 2, 4 and 11 s, so the frame grid cannot blur
    // them. The shrink multiplies, 1 x 0.75 x 0.5 = 0.375, while the regrowth from zero has to set
    // fixed sizes, which differ in x and y.
    const std::vector<Sample> samples = {
        {0.0, 0.75f, 0.75f, false},    {1.95, 0.75f, 0.75f, false},  {2.05, 0.375f, 0.375f, false},
        {3.95, 0.375f, 0.375f, false}, {4.05, 0, 0, true},           {10.95, 0, 0, true},
        {11.05, 0.1f, 0.07f, false},   {13.05, 0.15f, 0.11f, false}, {15.05, 0.2f, 0.14f, false},
        {19.95, 0.2f, 0.14f, false},
    };
    for (const Sample& s : samples) {
        runUntil(world, t0 + s.at);
        EXPECT_FLOAT_EQ(rockPic->localScale().x, s.sx) << "at " << s.at;
        EXPECT_FLOAT_EQ(rockPic->localScale().y, s.sy) << "at " << s.at;
        EXPECT_FLOAT_EQ(rockPic->localScale().z, 1) << "at " << s.at;
        EXPECT_EQ(zone->activeSelf(), s.zoneOn) << "at " << s.at;
    }
    // The next pattern multiplies from where this one ended.
    runUntil(world, t0 + 20);
    ASSERT_FALSE(rock->isSrking);
    runToPattern();
    // Regrown to 0.2 by 0.14, the rock shrinks to 0.2 x 0.75 = 0.15 and 0.14 x 0.75 = 0.105.
    EXPECT_FLOAT_EQ(rockPic->localScale().x, 0.15f);
    EXPECT_FLOAT_EQ(rockPic->localScale().y, 0.105f);
}

TEST_F(RockTest, RockWithoutPictureKeepsWaitingAndNeverSwitchesTheZoneOn) {
    rock->mainRock = engine::ObjectRef();
    runFor(world, 30);
    EXPECT_FALSE(rock->isSrking);
    EXPECT_FALSE(zone->activeSelf());
}

}  // namespace
