// The retro frog: hops, riding, hazards, bonus insects and home slots, through
// the physics system.
#include <gtest/gtest.h>

#include "game/arcade/shared_state.h"
#include "retro_test_world.h"

namespace lilyhop {
namespace {

using R = AppManager_RetroRecord;
using testing::kRetroFrame;
using testing::runRetro;

// RetroField is a base here, so world, buttons, scoreRecord and log are used without a prefix.
// Tests that loop over cases build a separate RetroField for each case instead, because the score,
// the record and the log would otherwise carry over from one case to the next.
class RetroFrogTest : public ::testing::Test, public testing::RetroField {};

TEST_F(RetroFrogTest, UpThenDownScoresOneAndComesBackFacingDown) {
    addFrog();
    hop(buttons.Up);
    EXPECT_NEAR(frog()->position().y, 1, 1e-4f);
    hop(buttons.Down);
    EXPECT_NEAR(frog()->position().y, 0, 1e-4f);
    EXPECT_NEAR(frog()->position().x, 0, 1e-4f);
    // Only the hop up pays: 1 for Up and 0 for Down, so two hops leave 1.
    EXPECT_EQ(scoreRecord.presentScore, 1);
    EXPECT_TRUE(scoreRecord.checkScoreDisplay);
    EXPECT_NEAR(frog()->localEuler().z, 180, 1e-3f);  // it keeps the angle of its last hop
    EXPECT_EQ(log.count("HopSound"), 2);
}

TEST_F(RetroFrogTest, ADownPressOnTheBottomRowIsDroppedSoNoHopLeavesTheField) {
    addFrog();  // on the bottom reference's row, the start bank
    hop(buttons.Down);
    // The press is used up even though no hop follows. The unchanged position and the missing
    // HopSound show that nothing was started.
    EXPECT_FALSE(buttons.Down);
    EXPECT_NEAR(frog()->position().y, 0, 1e-4f);
    EXPECT_EQ(log.count("HopSound"), 0);
    // Up, then down twice: back on the bank, never below it.
    hop(buttons.Up);
    // From y = 1 the first Down is a real hop to y = 0, and the second is dropped there. That is
    // why three presses give two sounds.
    hop(buttons.Down);
    hop(buttons.Down);
    EXPECT_NEAR(frog()->position().y, 0, 1e-4f);
    EXPECT_EQ(scoreRecord.presentScore, 1);
    EXPECT_EQ(log.count("HopSound"), 2);
}

TEST_F(RetroFrogTest, HopsTakeATenthOfASecondInTheirOwnDirection) {
    const struct {
        bool CtrlButtonsRecord::*flag;
        float dx, dy, angle;
    } cases[] = {{&CtrlButtonsRecord::Up, 0, 1, 0},
                 {&CtrlButtonsRecord::Down, 0, -1, 180},
                 {&CtrlButtonsRecord::Left, -1, 0, 270},
                 {&CtrlButtonsRecord::Right, 1, 0, 90}};
    for (const auto& c : cases) {
        testing::RetroField field;
        // Starting at y = 3 leaves room below, so the Down case is a real hop to y = 2 and not a
        // press dropped on the bottom row.
        RetroFrogCtrl* f = field.addFrog({0, 3, 0});
        field.buttons.*c.flag = true;
        // Half of the 0.1 s hop, so one unit of travel should be at 0.5. The further 0.06 s makes
        // 0.11 s in all, just past the landing.
        runRetro(field.world, 0.05f);
        EXPECT_TRUE(f->hopping());
        EXPECT_NEAR(field.frog()->position().x, c.dx / 2, 0.05f);  // about halfway, linear
        EXPECT_NEAR(field.frog()->position().y, 3 + c.dy / 2, 0.05f);
        runRetro(field.world, 0.06f);
        EXPECT_FALSE(f->hopping());
        EXPECT_NEAR(field.frog()->position().x, c.dx, 1e-4f);
        EXPECT_NEAR(field.frog()->position().y, 3 + c.dy, 1e-4f);
        float angle = field.frog()->localEuler().z;
        // Brings a negative angle into the range of the table: -90 becomes 270.
        angle = angle < 0 ? angle + 360 : angle;
        EXPECT_NEAR(angle, c.angle, 1e-3f);
    }
}

TEST_F(RetroFrogTest, QuickPressesEachMakeTheirOwnHop) {
    addFrog();
    buttons.Up = true;
    runRetro(world, 0.04f);
    buttons.Up = true;  // pressed while the first hop is in the air
    // The first hop has 0.06 s left and the second needs 0.1 s, so 0.3 s is enough for both to
    // finish.
    runRetro(world, 0.3f);
    EXPECT_NEAR(frog()->position().y, 2, 1e-4f);
    EXPECT_EQ(scoreRecord.presentScore, 2);
}

TEST_F(RetroFrogTest, ASidewaysHopKeepsTheDriftAndAVerticalHopStopsIt) {
    const engine::Vec2 drift{1, 0};
    addObject("RiverObject", {0, 1, 0}, {20, 0.6f}, &drift);
    addFrog();
    hop(buttons.Up, 0.5f);
    const float x0 = frog()->position().x;
    EXPECT_GT(x0, 0.3f);  // riding
    hop(buttons.Left, 0.5f);
    // The hop takes off 1 while the drift of 1 unit per second adds 0.5 over the whole half
    // second. If the drift paused for the 0.1 s in the air, the gain would be 0.4 and miss the
    // tolerance.
    EXPECT_NEAR(frog()->position().x, x0 - 1 + 0.5f, 0.05f);  // still drifting
    hop(buttons.Up, 0.5f);                                    // off onto open ground
    const float x1 = frog()->position().x;
    runRetro(world, 0.5f);
    EXPECT_NEAR(frog()->position().x, x1, 1e-4f);
}

TEST_F(RetroFrogTest, EveryHazardTagKillsWithOneDeathEffect) {
    for (const char* hazard : {"RoadKill", "RiverKill"}) {
        SCOPED_TRACE(hazard);
        testing::RetroField field;
        field.addObject(hazard, {0, 1, 0});
        field.addFrog();
        field.hop(field.buttons.Up);
        EXPECT_EQ(field.frog(), nullptr);
        EXPECT_TRUE(R::in(field.world.session()).isDead);
        ASSERT_EQ(field.log.count("DeadFrog"), 1);
        // rfind with position 0 matches only at the start of the string, so this is a prefix test:
        // the effect must be logged at the hazard's place, (0, 1).
        EXPECT_EQ(field.log.copies.back().rfind("DeadFrog at 0.000 1.000", 0), 0u)
            << field.log.copies.back();
    }
}

TEST_F(RetroFrogTest, BonusesAreHiddenAndPaidOnLanding) {
    auto* fly = addObject("Fly", {0, 1, 0});
    auto* lady = addObject("LadyFrog", {0, 2, 0});
    addFrog();
    hop(buttons.Up);
    EXPECT_FALSE(fly->activeSelf());
    EXPECT_EQ(scoreRecord.presentScore, 1 + 20);
    hop(buttons.Up);
    EXPECT_FALSE(lady->activeSelf());
    // Two hops, the Fly's 20 and the LadyFrog's 50 make 72.
    EXPECT_EQ(scoreRecord.presentScore, 2 + 20 + 50);
    EXPECT_EQ(log.count("BonusSound"), 2);
    EXPECT_NE(frog(), nullptr);
}

TEST_F(RetroFrogTest, AFirstArrivalPaysFiftyOnceAndTheFilledSlotKills) {
    auto* slot = addObject("Target3", {0, 1, 0});
    addFrog();
    hop(buttons.Up);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_TRUE(R::in(world.session()).gotToTarget);
    EXPECT_TRUE(R::in(world.session()).target3Done);
    EXPECT_FALSE(R::in(world.session()).isDead);
    EXPECT_EQ(scoreRecord.presentScore, 1 + 50);
    // The filled slot is retagged as a hazard, so the same object that paid the first frog kills
    // the next.
    EXPECT_TRUE(slot->compareTag("RoadKill"));
    ASSERT_EQ(log.count("HomeFrog"), 1);
    EXPECT_EQ(log.copies.back().rfind("HomeFrog at 0.000 1.000 84.000", 0), 0u)
        << log.copies.back();

    // Cleared by hand so that the last check of gotToTarget can only be set off by the second
    // frog.
    R::in(world.session()).gotToTarget = false;
    addFrog();
    hop(buttons.Up);
    EXPECT_TRUE(R::in(world.session()).isDead);
    EXPECT_FALSE(R::in(world.session()).gotToTarget);
    // The second frog's hop still pays 1, but the slot does not pay again: 52, not 102.
    EXPECT_EQ(scoreRecord.presentScore, 2 + 50);
}

TEST_F(RetroFrogTest, AnInsectShownInTheSlotIsEatenWithTheArrival) {
    addObject("Target1", {0, 1, 0});
    // Small and slightly off centre, but still over the slot, so a single landing touches both.
    // The total is 1 + 50 + 20 = 71.
    auto* insect = addObject("Fly", {0.1f, 1, 0}, {0.3f, 0.3f});
    addFrog();
    hop(buttons.Up);
    EXPECT_TRUE(R::in(world.session()).target1Done);
    EXPECT_FALSE(insect->activeSelf());
    EXPECT_EQ(scoreRecord.presentScore, 1 + 50 + 20);
}

TEST_F(RetroFrogTest, AHazardAfterTheArrivalDoesNotKill) {
    auto* slot = addObject("Target0", {0, 1, 0});
    RetroFrogCtrl* f = addFrog();
    // A real arrival removes the frog, so the state after one is set by hand to have a frog left
    // that the hazard could kill.
    f->hasCollidedWthTarg = true;
    addObject("RiverKill", {0, 1, 0});
    // Without its tag the slot cannot count as an arrival, which leaves RiverKill as the only
    // thing that could act on the landing.
    slot->setTag("Untagged");
    hop(buttons.Up);
    EXPECT_FALSE(R::in(world.session()).isDead);
    EXPECT_NE(frog(), nullptr);
}

TEST_F(RetroFrogTest, ACreatedFrogDropsPressesMadeBeforeIt) {
    buttons.Up = buttons.Left = true;
    addFrog();
    // Long enough for a hop or two, so a press that outlived the frog's creation would show as a
    // changed position.
    runRetro(world, 0.3f);
    EXPECT_NEAR(frog()->position().y, 0, 1e-4f);
    EXPECT_NEAR(frog()->position().x, 0, 1e-4f);
}

}  // namespace
}  // namespace lilyhop
