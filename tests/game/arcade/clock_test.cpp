// The stage clock: loading, counting while play runs, the red last ten
// seconds, time out, and the number texts it writes.
#include <gtest/gtest.h>

#include "engine/components/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/arcade/StgTmeManager.h"
#include "game/arcade/arcade_number_text.h"
#include "manager_test_kit.h"

namespace lilyhop {
namespace {

using testing::kFrame;
using testing::run;

// Covers the text and rounding helpers without a world: two decimals, padding on the left, and
// ties in rounding.
TEST(ClockTextTest, FormatsSecondsAndBonuses) {
    const struct {
        float seconds;
        const char* clock;
    } clocks[] = {
        {60, "60.00"}, {59.994f, "59.99"}, {10, "10.00"}, {9.5f, "09.50"}, {0.05f, "00.05"}};
    // The whole seconds are padded to two digits, so 9.5 becomes "09.50"; 59.994 shows as "59.99".
    for (const auto& c : clocks) EXPECT_EQ(clockText(c.seconds), c.clock) << c.seconds;
    // Unlike clockText, this form does not pad: 5 gives "5.00", not "05.00".
    EXPECT_EQ(fixedTwoText(5), "5.00");

    // The halves here are exact in binary, so they are true ties: 0.5 and 6.5 go down to the even
    // 0 and 6, while 1.5 and 7.5 go up to 2 and 8.
    const struct {
        float seconds;
        int points;
    } rounding[] = {{23.4f, 23}, {7.5f, 8}, {6.5f, 6},  {0.5f, 0},
                    {1.5f, 2},   {0.4f, 0}, {22.6f, 23}};
    for (const auto& r : rounding) EXPECT_EQ(roundHalfToEven(r.seconds), r.points) << r.seconds;

    EXPECT_EQ(twoDigitText(0), "00");
    EXPECT_EQ(twoDigitText(7), "07");
    EXPECT_EQ(twoDigitText(23), "23");
    // Two digits is a minimum width; a longer number is not cut.
    EXPECT_EQ(twoDigitText(150), "150");
}

// Wires one clock to a white and a red text object, of which the clock keeps one active at a time.
// Tests move the time through the session record.
class StageClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        white = world.createObject("White");
        whiteText = white->addComponent<engine::Text>();
        red = world.createObject("Red");
        redText = red->addComponent<engine::Text>();
        clock = world.createObject("Clock")->addComponent<StgTmeManager>();
        clock->Text_White = white;
        clock->Text_Red = red;
        // The stage length must be in the record before the clock's first frames, because the
        // clock loads it shortly after its start.
        stageRecord.static_stgTme = 60;
    }
    // Starts the stage and lets the countdown begin (2 s), play running.
    void startCounting() {
        // The clock needs two things to count, play running and couldStart. This sets the first
        // and waits for the second.
        world.setPlaying(true);
        run(world, 2.0f + 2 * kFrame);
        // A fatal assertion leaves only this helper; the calling test would still go on.
        ASSERT_TRUE(clock->couldStart);
    }
    // Runs frames of `dt` until tmr gets to `seconds` or below.
    void runDownTo(float seconds, float dt = 0.01f) {
        while (clockRecord.tmr > seconds) world.frame(dt);
    }

    // Declared first because the record references below are bound to its session during
    // construction.
    engine::World world;
    // The session records the tests drive.
    AppManagerRecord& stageRecord = world.session().record<AppManagerRecord>();
    StgTmeManagerRecord& clockRecord = world.session().record<StgTmeManagerRecord>();
    engine::SceneObject *white, *red;
    engine::Text *whiteText, *redText;
    StgTmeManager* clock;
};

// The old 5 s stay visible for a moment, in the unpadded form and in white although below ten. The
// stage time replaces them 0.01 s after the start.
TEST_F(StageClockTest, LoadsTheStageTimeAndCountsOnlyOnceAllowedAndPlaying) {
    clockRecord.tmr = 5;  // left from the previous stage
    world.frame(kFrame);  // the stage starts
    EXPECT_TRUE(white->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    EXPECT_EQ(whiteText->text, "5.00");
    // 0.009 s falls just short of the load; the next 0.002 s bring the total to 0.011 s and pass
    // it.
    world.frame(0.009f);
    EXPECT_FLOAT_EQ(clockRecord.tmr, 5);
    world.frame(0.002f);
    EXPECT_FLOAT_EQ(clockRecord.tmr, 60);
    EXPECT_EQ(whiteText->text, "60.00");

    // Waiting for the first frog: nothing counts, not even after allowStart.
    run(world, 3);
    EXPECT_TRUE(clock->couldStart);
    EXPECT_FLOAT_EQ(clockRecord.tmr, 60);

    world.setPlaying(true);
    run(world, 0.5f, 0.01f);
    // Fifty small subtractions in float gather rounding error, hence the tolerance.
    EXPECT_NEAR(clockRecord.tmr, 59.5f, 1e-3f);
    EXPECT_EQ(whiteText->text, "59.50");
}

// Play runs from the first frame, so only the two-second wait holds the clock: 1.9 s changes
// nothing, 2.1 s has begun to count.
TEST_F(StageClockTest, DoesNotCountBeforeAllowStartEvenWhilePlaying) {
    world.setPlaying(true);
    run(world, 1.9f);
    EXPECT_FLOAT_EQ(clockRecord.tmr, 60);
    run(world, 0.2f);
    EXPECT_LT(clockRecord.tmr, 60);
}

TEST_F(StageClockTest, TurnsRedAtTenSecondsAndWhiteAgainWhenRaised) {
    startCounting();
    runDownTo(10.01f);
    EXPECT_TRUE(white->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    runDownTo(9.99f);
    world.frame(0.01f);
    EXPECT_FALSE(white->activeSelf());
    EXPECT_TRUE(red->activeSelf());
    EXPECT_EQ(redText->text.substr(0, 3), "09.");

    runDownTo(5);
    // From 5 or just under, this gives about 15. The two frames that follow switch the colour and
    // take 0.02 s, so the text begins with "14.".
    clockRecord.tmr += 10;  // a time bonus
    world.frame(0.01f);
    world.frame(0.01f);
    EXPECT_TRUE(white->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    EXPECT_EQ(whiteText->text.substr(0, 3), "14.");
}

TEST_F(StageClockTest, AtExactlyTenSecondsBothSwitchesFireAndWhiteShows) {
    startCounting();
    // 10.25 and 0.25 are exact in binary, so one frame lands on exactly 10, the one value at which
    // both switches apply. White wins.
    clockRecord.tmr = 10.25f;
    world.frame(0.25f);
    ASSERT_EQ(clockRecord.tmr, 10.0f);
    EXPECT_TRUE(white->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    EXPECT_FALSE(clock->TenSecLeft);
    EXPECT_EQ(whiteText->text, "10.00");
}

TEST_F(StageClockTest, TimeOutShowsZerosRaisesOutOfTimeAndStops) {
    startCounting();
    // Passes the ten-second mark first so that the red text is the one showing when the time is
    // then cut to 0.5.
    runDownTo(5);
    clockRecord.tmr = 0.5f;
    world.frame(0.25f);
    EXPECT_EQ(redText->text, "00.25");
    EXPECT_FALSE(stageRecord.outOfTime);
    world.frame(0.25f);  // lands on exactly 0
    EXPECT_TRUE(stageRecord.outOfTime);
    // The end text has a colon, so it is a fixed text and not formatted time, which would have a
    // point.
    EXPECT_EQ(redText->text, "00:00");
    EXPECT_FALSE(clock->couldStart);
    const float left = clockRecord.tmr;
    // Lowered by hand to show that the stopped clock does not raise it a second time.
    stageRecord.outOfTime = false;
    run(world, 1, 0.01f);
    EXPECT_EQ(clockRecord.tmr, left);
    EXPECT_FALSE(stageRecord.outOfTime);
    EXPECT_EQ(redText->text, "00:00");
}

// Stopping play freezes both the value and the text, although couldStart was already set.
TEST_F(StageClockTest, FrozenWhilePlayStops) {
    startCounting();
    run(world, 1, 0.01f);
    world.setPlaying(false);  // stage clear
    const float left = clockRecord.tmr;
    const std::string shown = whiteText->text;
    run(world, 2, 0.01f);
    EXPECT_EQ(clockRecord.tmr, left);
    EXPECT_EQ(whiteText->text, shown);

    // Frozen also means no time-out test.
    clockRecord.tmr = -1;
    world.frame(0.01f);
    EXPECT_FALSE(stageRecord.outOfTime);
}

// At a time scale of 0 frames still run but game time does not advance, so there is nothing to
// subtract.
TEST_F(StageClockTest, PausedTimeScaleHoldsTheClock) {
    startCounting();
    world.setTimeScale(0);
    const float left = clockRecord.tmr;
    run(world, 1, 0.01f);
    EXPECT_EQ(clockRecord.tmr, left);
}

}  // namespace
}  // namespace lilyhop
