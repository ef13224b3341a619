// The arcade frog's hops: the lock, the four directions, the score of a
// forward hop, the hop frames and the test-mode variant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frog_test_world.h"

namespace lilyhop {
namespace {

using testing::kFrame;
using testing::kFrameGap;
using testing::kHopTime;
using testing::run;

class FrogHopTest : public ::testing::Test, public testing::FrogWorld {
  protected:
    // Usable only while a frog is alive, because the result of frog() is not checked for null.
    engine::Vec3 at() const { return frog()->position(); }
};

// The extra true starts the frog with its opening lock. A press during that second is kept and
// carried out when the lock opens, between 0.98 s and 1.01 s.
TEST_F(FrogHopTest, HopLengthIsATwelfthOfTheReferenceSpanAndTheFirstSecondIsLocked) {
    FrgMain* f = addFrog({0, 0, 0}, true);
    EXPECT_FLOAT_EQ(f->jmpAmt, 1);
    buttons.Up = true;
    run(world, 0.98f);
    EXPECT_TRUE(buttons.Up);  // held, not dropped
    EXPECT_EQ(at(), (engine::Vec3{0, 0, 0}));
    run(world, 0.03f);
    EXPECT_FALSE(buttons.Up);
    run(world, kHopTime + 0.01f);
    EXPECT_NEAR(at().y, 1, 1e-4f);
}

// Presses from before the frog existed are wiped at its start, unlike presses during a lock, which
// wait.
TEST_F(FrogHopTest, StartClearsFlagsPressedBeforeTheFrogExisted) {
    buttons.Up = buttons.Left = true;
    addFrog();
    EXPECT_FALSE(buttons.Up || buttons.Left);
    EXPECT_EQ(at(), (engine::Vec3{0, 0, 0}));
}

TEST_F(FrogHopTest, ForwardHopScoresOnePointAndCopiesItsPopUp) {
    addFrog({2, 3, 0});
    scoreRecord.presentScore = 10;
    buttons.Up = true;
    world.frame(kFrame);
    // The point is paid in the hop's first frame, not on landing.
    EXPECT_EQ(scoreRecord.presentScore, 11);
    EXPECT_TRUE(scoreRecord.checkScoreDisplay);
    ASSERT_EQ(log.count("Text_1pt"), 1);
    // The pop-up stays where the hop began, at row 3, while the frog goes on to row 4.
    EXPECT_EQ(world.findByPath("Text_1pt")->position(), (engine::Vec3{2, 3, 88}));
    EXPECT_EQ(log.count("HopSound"), 1);
    run(world, kHopTime / 2);
    EXPECT_NEAR(at().y, 3.5f, 0.01f);  // linear
    run(world, kHopTime / 2 + 0.01f);
    EXPECT_NEAR(at().y, 4, 1e-4f);
    EXPECT_NEAR(at().x, 2, 1e-4f);
}

// The press flag serves as a one-place queue: it stays set while the lock is closed and is cleared
// when its hop begins.
TEST_F(FrogHopTest, AHopPressedDuringAHopIsDoneWhenTheLockOpens) {
    addFrog();
    buttons.Up = true;
    world.frame(kFrame);
    run(world, 0.1f);
    buttons.Up = true;
    buttons.Up = true;  // one bit: twice is still one hop
    // The forward lock opens 1.5 x T + 0.01 s after the hop.
    run(world, 1.5f * kHopTime + 0.01f - 0.1f - 2 * kFrame);
    // One frame, 0.1 s and the run above end one frame before the lock opens, so the press must
    // still be waiting. Three more frames cross that moment.
    EXPECT_TRUE(buttons.Up);
    run(world, 3 * kFrame);
    EXPECT_FALSE(buttons.Up);
    run(world, 1);
    EXPECT_NEAR(at().y, 2, 1e-4f);
    EXPECT_EQ(scoreRecord.presentScore, 2);
}

// The back press waits for the forward hop to end. Going back takes no point away, so the score
// stays 1 at the starting row.
TEST_F(FrogHopTest, UpThenDownLeavesTheScoreOneHigherAndTheFrogInPlace) {
    addFrog();
    buttons.Up = true;
    world.frame(kFrame);
    buttons.Down = true;
    run(world, 1);
    EXPECT_FALSE(buttons.Down);
    EXPECT_NEAR(at().x, 0, 1e-4f);
    EXPECT_NEAR(at().y, 0, 1e-4f);
    EXPECT_EQ(scoreRecord.presentScore, 1);
    EXPECT_EQ(log.count("Text_1pt"), 1);
    EXPECT_NEAR(frog()->euler().z, 0, 1e-4f);  // a back hop keeps facing up
}

// On the bottom row the flag is cleared without a hop or a sound, so the press does not wait for a
// later moment when it could act.
TEST_F(FrogHopTest, ABackPressOnTheBottomRowIsDroppedSoNoHopLeavesTheField) {
    addFrog();  // on the bottom reference's row, the start bank
    for (int n = 0; n < 3; ++n) {
        buttons.Down = true;
        run(world, 1);
        EXPECT_FALSE(buttons.Down);
    }
    EXPECT_NEAR(at().y, 0, 1e-4f);
    EXPECT_EQ(log.count("HopSound"), 0);
    // Up, then back twice: on the bank again, never below it.
    buttons.Up = true;
    run(world, 1);
    for (int n = 0; n < 2; ++n) {
        buttons.Down = true;
        run(world, 1);
    }
    EXPECT_NEAR(at().y, 0, 1e-4f);
    // One sound for the hop up and one for the first hop back; the second back press was dropped
    // on the bank.
    EXPECT_EQ(log.count("HopSound"), 2);
}

TEST_F(FrogHopTest, SidewaysHopsFaceTheirWayAndMoveOneHopInTheWorld) {
    // Member pointers let one loop press either button. A left hop turns the frog by +90 degrees,
    // a right hop by -90.
    const struct {
        bool CtrlButtonsRecord::*flag;
        float angle, x;
    } cases[] = {{&CtrlButtonsRecord::Left, 90, -1}, {&CtrlButtonsRecord::Right, -90, 1}};
    for (const auto& c : cases) {
        FrogWorld field;
        bool& flag = field.buttons.*c.flag;
        FrgMain* f = field.addFrog();
        engine::SceneObject& o = f->object();
        flag = true;
        field.world.frame(kFrame);
        EXPECT_NEAR(o.euler().z, c.angle, 1e-3f);
        run(field.world, kHopTime - 2 * kFrame);
        // Still turned just before the hop ends. The four frames that follow pass T + 0.001, when
        // the frog faces up again.
        EXPECT_NEAR(o.euler().z, c.angle, 1e-3f);
        run(field.world, 4 * kFrame);  // past T + 0.001
        EXPECT_NEAR(o.euler().z, 0, 1e-3f);
        // The move is along world x, 1 unit to either side, even though the frog itself is turned
        // during the hop.
        EXPECT_NEAR(o.position().x, c.x, 1e-4f);
        EXPECT_NEAR(o.position().y, 0, 1e-4f);
        EXPECT_EQ(field.scoreRecord.presentScore, 0);
        // The lock opens 2 x T + 0.01 s after a sideways hop.
        flag = true;
        run(field.world, 2 * kHopTime + 0.01f - kHopTime - 3 * kFrame);
        EXPECT_TRUE(flag);
        run(field.world, 3 * kFrame);
        EXPECT_FALSE(flag);
    }
}

// Stopped play delays a press just as a lock does; the hop follows once play runs again.
TEST_F(FrogHopTest, FlagsWaitWhilePlayIsStopped) {
    addFrog();
    stageRecord.isPlaying = false;
    buttons.Right = true;
    run(world, 1);
    EXPECT_TRUE(buttons.Right);
    EXPECT_EQ(at(), (engine::Vec3{0, 0, 0}));
    stageRecord.isPlaying = true;
    run(world, 1);
    EXPECT_NEAR(at().x, 1, 1e-4f);
}

TEST_F(FrogHopTest, HopShowsTheNineFramesThenTheIdleAnimation) {
    FrgMain* f = addFrog();
    auto* renderer = f->object().getComponent<engine::SpriteRenderer>();
    auto* idle = f->object().getComponent<engine::Animator>();
    EXPECT_TRUE(idle->enabled());
    buttons.Up = true;
    std::vector<std::string> shown{renderer->sprite.name};
    // The animator has to be off while hop frames show, or it could write its own frame over them.
    bool idleOnOverAHopFrame = false;
    double idleBackAt = -1;
    const double hopAt = world.time();
    for (int i = 0; i < 300; ++i) {
        world.frame(kFrame);
        const std::string& name = renderer->sprite.name;
        // Compares with the last name only, so a frame that returns later, like Idle0 at the end,
        // is listed again.
        if (shown.empty() || shown.back() != name) shown.push_back(name);
        if (name.rfind("Hop", 0) == 0 && idle->enabled()) idleOnOverAHopFrame = true;
        // The animator is also on before the hop, so its return counts only after a second sprite
        // name has been seen.
        if (idleBackAt < 0 && shown.size() > 1 && idle->enabled())
            idleBackAt = world.time() - hopAt;
    }
    // The idle animation shows its frame again when it is switched back on.
    const std::vector<std::string> expected{"Idle0", "Hop0", "Hop1", "Hop2", "Hop3", "Hop4",
                                            "Hop5",  "Hop6", "Hop7", "Hop8", "Idle0"};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(idleOnOverAHopFrame);
    // Nine frames at one gap each have passed by the time the idle animation returns.
    EXPECT_NEAR(idleBackAt, 9 * kFrameGap, 2 * kFrame);
}

// A drift left over from a ride would carry the frog sideways during the hop, so the first frame
// sets the velocity to zero.
TEST_F(FrogHopTest, HopStopsTheDrift) {
    FrgMain* f = addFrog();
    auto* body = f->object().getComponent<engine::Rigidbody2D>();
    body->setVelocity({0.5f, 0});
    buttons.Up = true;
    world.frame(kFrame);
    EXPECT_EQ(body->velocity(), (engine::Vec2{0, 0}));
}

// Here play runs through the test-mode record while the stage's own flag is off. A forward hop is
// 1.3 long, still scores a point and also sets genNewRw.
TEST_F(FrogHopTest, TestModeFrogHopsFurtherAsksForRowsAndIgnoresBack) {
    stageRecord.isPlaying = false;
    testMode.isPlaying = true;
    FrgMain* f = addFrog({0, 0, 0}, false, true);
    EXPECT_FLOAT_EQ(f->jmpAmt, 1.3f);
    buttons.Up = true;
    run(world, 1);
    EXPECT_NEAR(at().y, 1.3f, 1e-4f);
    EXPECT_TRUE(rows.genNewRw);
    EXPECT_EQ(scoreRecord.presentScore, 1);
    buttons.Down = true;
    world.frame(kFrame);
    EXPECT_FALSE(buttons.Down);
    // cnJmp still being true shows that the back press was cleared without closing the lock.
    EXPECT_TRUE(f->cnJmp);  // no hop was started
    run(world, 1);
    EXPECT_NEAR(at().y, 1.3f, 1e-4f);
}

}  // namespace
}  // namespace lilyhop
