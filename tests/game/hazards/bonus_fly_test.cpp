// InsManager: a fly every 20 s of play on a free home slot, never on a filled one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "bonus_world.h"
#include "engine/base/random.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/InsManager.h"

using namespace hazard_test;
using bonus_test::CopyLog;
using lilyhop::AppManagerRecord;
using lilyhop::InsManager;

namespace {

// Drives InsManager frame by frame in a hand-built world of four slots and checks when a fly
// comes, where it lands and which slots it avoids. The stage record holds the play switch and the
// filled flags that the manager reads, so a test sets up its case by writing there. The copy log
// then shows what was placed, the fly first and its effect second. Tests reach a fly choice either
// by running the whole clock or by jumping it to the mark with choose().
class BonusFlyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fly clock moves only during play, so without this no test here would see a fly.
        stageRecord.isPlaying = true;
        for (int i = 0; i < 4; ++i) {
            slots[i] = world.createObject("Slot" + std::to_string(i));
            slots[i]->setPosition({slotX(i), 5, 2});
        }
        ins = world.createObject("Flies")->addComponent<InsManager>();
        // Only the fly template gets a tag, so counting objects tagged Fly leaves the effect
        // copies out.
        ins->Prf_Fly = kit.make("Fly", "Fly");
        ins->Expl_FlyAppear = kit.make("FlyAppear");
        // Each target pairs by number with its flag in the stage record: target2 is skipped while
        // target2Done is set.
        ins->target0 = slots[0];
        ins->target1 = slots[1];
        ins->target2 = slots[2];
        ins->target3 = slots[3];
    }

    // Slots 0 to 3 stand at x = -3, -1, 1 and 3; slotOfX undoes this, so x = 1 gives (1 + 3) / 2 =
    // 2.
    static float slotX(int slot) { return -3.0f + 2.0f * slot; }
    // The slot under a fly copied at x.
    static int slotOfX(float x) { return static_cast<int>(std::lround((x + 3) / 2)); }
    // Sets the clock to the 20 s mark and runs one frame (one fly choice).
    void choose() {
        ins->tmr = InsManager::kFlyInterval;
        world.frame(kFrame);
    }

    engine::World world;
    // The session records the tests drive.
    AppManagerRecord& stageRecord = world.session().record<AppManagerRecord>();
    bonus_test::TemplateKit kit;
    // Declared after the world because members are built in order and the log needs a live world
    // to listen to.
    CopyLog copies{world};
    std::array<engine::SceneObject*, 4> slots{};
    InsManager* ins = nullptr;
};

TEST_F(BonusFlyTest, FlyAtTwentySecondsAboveTheSlotWithItsEffectOnTheSlot) {
    stageRecord.target0Done = stageRecord.target1Done = true;
    stageRecord.target3Done = true;
    // 1279 frames of 1/64 s: 19.984 s, not yet; the 1280th reaches exactly 20 s.
    for (int i = 0; i < 1279; ++i) world.frame(kFrame);
    EXPECT_EQ(copies.count("Fly"), 0);
    world.frame(kFrame);
    ASSERT_EQ(copies.copies.size(), 2u);
    EXPECT_EQ(copies.copies[0].name, "Fly");
    EXPECT_FLOAT_EQ(copies.copies[0].at.x, slotX(2));
    // The fly sits 0.25 above the slot's y of 5 and at depth 0, while the effect takes the slot's
    // own position, depth 2 included.
    EXPECT_FLOAT_EQ(copies.copies[0].at.y, 5.25f);
    EXPECT_FLOAT_EQ(copies.copies[0].at.z, 0);
    EXPECT_EQ(copies.copies[1].name, "FlyAppear");
    EXPECT_FLOAT_EQ(copies.copies[1].at.x, slotX(2));
    EXPECT_FLOAT_EQ(copies.copies[1].at.y, 5);
    EXPECT_FLOAT_EQ(copies.copies[1].at.z, 2);
    EXPECT_EQ(ins->tmr, 0);
    EXPECT_TRUE(ins->targetSelected);
    EXPECT_EQ(ins->thisTarget.get(), slots[2]);
    EXPECT_EQ(world.findAllWithTag("Fly").size(), 1u);
}

TEST_F(BonusFlyTest, EveryFlyGoesToTheOnlyFreeSlot) {
    stageRecord.target0Done = stageRecord.target1Done = true;
    stageRecord.target3Done = true;
    world.session().random().seed(7);
    for (int i = 0; i < 40; ++i) choose();
    ASSERT_EQ(copies.count("Fly"), 40);
    // The log holds flies and effects alike, so both kinds are checked for the slot.
    for (const bonus_test::Copy& c : copies.copies) EXPECT_EQ(slotOfX(c.at.x), 2) << c.name;
    // Earlier flies stay: their lifetime is up to their template.
    EXPECT_EQ(world.findAllWithTag("Fly").size(), 40u);
}

TEST_F(BonusFlyTest, FreeSlotsShareTheFliesAndFilledOnesGetNone) {
    stageRecord.target1Done = true;
    world.session().random().seed(11);
    std::array<int, 4> perSlot{};
    for (int i = 0; i < 300; ++i) choose();
    for (const bonus_test::Copy& c : copies.copies)
        if (c.name == "Fly") ++perSlot[slotOfX(c.at.x)];
    EXPECT_EQ(perSlot[1], 0);
    for (int s : {0, 2, 3}) {
        // With 300 draws over three free slots the spread is about 8 flies, so 30 either way
        // leaves wide room, and the fixed seed makes the result repeatable.
        EXPECT_GT(perSlot[s], 70) << "slot " << s;  // 100 expected each
        EXPECT_LT(perSlot[s], 130) << "slot " << s;
    }
}

TEST_F(BonusFlyTest, AllSlotsFilledTheClockStillResetsAndNoFlyComes) {
    stageRecord.target0Done = stageRecord.target1Done = true;
    stageRecord.target2Done = stageRecord.target3Done = true;
    runUntil(world, 20);
    EXPECT_EQ(ins->tmr, 0);
    EXPECT_FALSE(ins->targetSelected);
    // The clock goes back to zero at 20, 40 and 60 s, which leaves 1 s on it at 61.
    runUntil(world, 61);
    EXPECT_FLOAT_EQ(ins->tmr, 1);
    EXPECT_TRUE(copies.copies.empty());
}

TEST_F(BonusFlyTest, ClockHoldsWhilePlayIsStoppedAndGoesOnAfterwards) {
    runUntil(world, 15);
    stageRecord.isPlaying = false;
    runUntil(world, 45);
    EXPECT_FLOAT_EQ(ins->tmr, 15);
    EXPECT_TRUE(copies.copies.empty());
    stageRecord.isPlaying = true;
    // 15 s were counted before the stop at 15 and play resumes at 45, so the missing 5 s end at
    // 50; this stops one frame short.
    runUntil(world, 50 - kFrame);
    EXPECT_EQ(copies.count("Fly"), 0);
    runUntil(world, 50);
    EXPECT_EQ(copies.count("Fly"), 1);
}

TEST_F(BonusFlyTest, MissingSlotObjectOrTemplatePlacesNothingAndTheClockGoesOn) {
    stageRecord.target0Done = stageRecord.target1Done = true;
    stageRecord.target3Done = true;
    // The slot's flag still says free, so it remains the only choice although its object is gone.
    world.destroy(slots[2]);
    choose();
    EXPECT_TRUE(copies.copies.empty());
    EXPECT_EQ(ins->tmr, 0);

    stageRecord.target2Done = true;
    stageRecord.target3Done = false;  // only slot 3 free, and it exists
    ins->Prf_Fly = {};
    choose();
    EXPECT_EQ(copies.count("Fly"), 0);
    EXPECT_EQ(copies.count("FlyAppear"), 1);  // the effect template is still set
}

}  // namespace
