// The survival frog: forward hops to the chunk's markers (ordinary, then big
// onto the last marker and into the next chunk), sideways hops, the camera
// start, points, chunk copies in order, and its contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "survival_world.h"

namespace lilyhop {
namespace {

using testing::kSurvFrame;
using testing::kT;
using testing::runSurv;

// Each test makes its own frog with addFrog and keeps the result in frogComp, because touch calls
// the handler through that pointer. The chunk markers used here stand 1.9 units apart, so k hops
// from the start leave the frog at 1.9 * k.
class FrogTest : public ::testing::Test, public testing::SurvivalWorld {
  protected:
    // No run manager is added in these tests, so the flag that the manager sets when a run starts
    // is set by hand.
    void SetUp() override { AppManager_SurvRecord::in(world.session()).gamIsActv = true; }
    // Reads through frog(), which is null once a dead frog has gone, so it may be used only while
    // the frog exists.
    float y() const { return frog()->position().y; }
    // Presses up and runs until the hop lock is open again.
    void hopUp(float wait = 0.5f) {
        // The press is a single request which the frog clears when it reads it. One made while the
        // lock is closed is dropped, so a wait shorter than the hop would lose the next press.
        world.session().record<CtrlButtonsRecord>().Up = true;
        runSurv(world, wait);
    }
    // Enters the frog into a trigger directly (the contact table).
    void touch(engine::SceneObject* o) {
        // Calling the handler directly makes the contact independent of overlap and physics steps.
        // The object must carry a BoxCollider2D, and frogComp must already be set.
        frogComp->onTriggerEnter(*o->getComponent<engine::BoxCollider2D>());
    }
    Frg_Surv* frogComp = nullptr;
};

TEST_F(FrogTest, FirstHopIsOrdinaryLastMarkerAndNextChunkAreBigHops) {
    frogComp = addFrog();
    EXPECT_NEAR(frog()->localScale().x, Frg_Surv::kRestX, 1e-4f);  // dropped in
    world.session().record<CtrlButtonsRecord>().Up = true;
    // One frame lets the frog read the press, so the time measured next is the hop's own.
    world.frame(kSurvFrame);
    runSurv(world, kT);  // an ordinary hop takes T
    EXPECT_NEAR(y(), 1.9f, 0.01f);
    EXPECT_EQ(log.count("SFX_Yipee"), 0);
    runSurv(world, 0.3f);
    // Four more ordinary hops make five: 5 * 1.9 = 9.5, and the marker index has moved from 0 to
    // 5.
    for (int k = 1; k < 5; ++k) hopUp();
    EXPECT_NEAR(y(), 9.5f, 0.01f);
    EXPECT_EQ(frogComp->jmpCntt_Yposit, 5);

    world.session().record<CtrlButtonsRecord>().Up = true;  // onto marker 5: big, with the cheer
    world.frame(kSurvFrame);
    runSurv(world, kT);
    // An ordinary hop would be at 11.4 by now. Being still below 10.9 after T, and there within
    // about another T, is what tells a big hop from an ordinary one.
    EXPECT_LT(y(), 11.4f - 0.5f);  // still on its way after T
    runSurv(world, kT);
    EXPECT_NEAR(y(), 11.4f, 0.01f);
    EXPECT_EQ(log.count("SFX_Yipee"), 1);
    EXPECT_EQ(frogComp->jmpCntt_Yposit, 6);

    world.session().record<CtrlButtonsRecord>().Up = true;  // no next chunk entered: nowhere to go
    // The index is 6 and the chunk's markers 0 to 5 are used up, so the press must leave the frog
    // where it stands until another chunk is entered.
    runSurv(world, 0.5f);
    EXPECT_NEAR(y(), 11.4f, 0.01f);

    // The new chunk starts at the frog's height. Touching it makes it the current chunk and sets
    // the index back to 0, so the next target is 11.4 + 1.9 = 13.3.
    engine::SceneObject* next = addChunk(11.4f);
    touch(next);
    EXPECT_EQ(frogComp->curBG.get(), next);
    EXPECT_EQ(frogComp->jmpCntt_Yposit, 0);
    world.session().record<CtrlButtonsRecord>().Up =
        true;  // into the new chunk's marker 0: big, no cheer
    world.frame(kSurvFrame);
    runSurv(world, kT);
    EXPECT_LT(y(), 13.3f - 0.5f);
    runSurv(world, kT + 0.05f);
    EXPECT_NEAR(y(), 13.3f, 0.01f);
    EXPECT_EQ(log.count("SFX_Yipee"), 1);
}

TEST_F(FrogTest, HopsPayAPointAndTheCameraFollowsFromTheFourthHop) {
    frogComp = addFrog();
    for (int k = 1; k <= 3; ++k) {
        hopUp();
        EXPECT_FALSE(cmFllwRecord::in(world.session()).cnFll) << "hop " << k;
    }
    // Four hops without the multiplier pay one point each, which gives the score of 4 checked
    // below.
    hopUp();
    EXPECT_TRUE(cmFllwRecord::in(world.session()).cnFll);
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 4);
    EXPECT_EQ(log.count("Txt_1pt"), 4);

    // With the multiplier on, a hop pays 3 instead of 1, so the score goes from 4 to 7.
    AppManager_SurvRecord::in(world.session()).multIsActv = true;
    hopUp();
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 4 + 3);
    EXPECT_EQ(log.count("Txt_X3"), 1);
    EXPECT_EQ(log.count("Exp_StarJmp"), 1);
}

TEST_F(FrogTest, StageHopsPayOnlyTheMultiplierAndTheCameraStopsInTheLastChunk) {
    AppManager_SurvRecord::in(world.session()).STA_isStgs = true;
    frogComp = addFrog();
    frogComp->is3BG = true;
    hopUp();
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 0);
    AppManager_SurvRecord::in(world.session()).multIsActv = true;
    // In a stage the ordinary point is left out and only the multiplier's extra 2 is paid; in an
    // endless run the same hop pays 1 + 2 = 3.
    hopUp();
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 2);
    EXPECT_EQ(log.count("Txt_1pt"), 0);
    EXPECT_EQ(log.count("Txt_X3"), 1);
    // Hop 17 follows, hop 18 is still; the markers are not needed for the count.
    frogComp->jmpCntr = 16;
    // jmpCntr counts hops over the whole run, while jmpCntt_Yposit picks the marker within the
    // chunk. Two hops have been made, so index 2 leaves markers 2 and 3 for the two hops below.
    frogComp->jmpCntt_Yposit = 2;
    hopUp();
    EXPECT_TRUE(cmFllwRecord::in(world.session()).cnFll);
    hopUp();
    EXPECT_FALSE(cmFllwRecord::in(world.session()).cnFll);
}

TEST_F(FrogTest, TheLockHoldsTheFirstSecondAndUpDropsALeftOfTheSameFrame) {
    // With true the frog is handed over while its opening lock is still closed; the other tests
    // get one that can hop at once.
    frogComp = addFrog(true);
    world.session().record<CtrlButtonsRecord>().Up = true;
    runSurv(world, 0.9f);
    EXPECT_FALSE(world.session().record<CtrlButtonsRecord>().Up);  // dropped, not kept
    EXPECT_NEAR(y(), 0, 1e-4f);
    // 0.9 + 0.2 = 1.1 s in all, just past the locked first second.
    runSurv(world, 0.2f);
    // Both requests arrive in one frame. Only the upward hop may happen, so y reaches the first
    // marker and x stays 0.
    world.session().record<CtrlButtonsRecord>().Up =
        world.session().record<CtrlButtonsRecord>().Left = true;
    runSurv(world, 0.5f);
    EXPECT_NEAR(y(), 1.9f, 0.01f);
    EXPECT_NEAR(frog()->position().x, 0, 1e-3f);
}

TEST_F(FrogTest, SidewaysHopsMoveOneUnitAndALeftHopReopensTheLockAtOnce) {
    frogComp = addFrog();
    world.session().record<CtrlButtonsRecord>().Left = true;
    world.frame(kSurvFrame);
    // The lock closes in the frame that reads the press and opens again T / 100 later, long before
    // the sideways move is over.
    EXPECT_FALSE(frogComp->cnJmp);
    runSurv(world, 0.01f);
    EXPECT_TRUE(frogComp->cnJmp);  // T / 100
    runSurv(world, kT);
    EXPECT_NEAR(frog()->position().x, -1, 0.01f);
    // The hop to the right keeps the lock closed for T + 0.01. It is therefore still closed after
    // T and open 0.02 s later, unlike the hop to the left.
    world.session().record<CtrlButtonsRecord>().Right = true;
    world.frame(kSurvFrame);
    runSurv(world, kT);
    EXPECT_FALSE(frogComp->cnJmp);  // T + 0.01
    runSurv(world, 0.02f);
    EXPECT_TRUE(frogComp->cnJmp);
    EXPECT_NEAR(frog()->position().x, 0, 0.01f);
    // Sideways hops neither count as forward hops nor pay points.
    EXPECT_EQ(frogComp->jmpCntr, 0);
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 0);
}

TEST_F(FrogTest, ChunksAreCopiedInOrderThenTheTailRepeats) {
    std::vector<engine::TemplateRef> list;
    // With 18 templates the run uses 0 to 17 once and then repeats the last three, 15 to 17. The
    // 24 touches below cover the first pass and two repeats, 18 + 2 * 3.
    for (int k = 0; k < 18; ++k) list.push_back(kit.make("Chunk_" + std::to_string(k)));
    frogComp = addFrog(false, list);
    std::vector<int> order;
    for (int n = 0; n < 24; ++n) {
        // A trigger is used up by its first touch, so each round needs a new one.
        touch(addTrigger("BG", {0, 1.9f, 0}));
        // A log entry reads like "Chunk_15 at ...". Dropping the six characters of "Chunk_" leaves
        // the number in front, and stoi stops at the space after it.
        order.push_back(std::stoi(log.copies.back().substr(6)));
    }
    const std::vector<int> expected{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                    12, 13, 14, 15, 16, 17, 15, 16, 17, 15, 16, 17};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(world.findWithTag("BG"), nullptr);  // each trigger fires once
    // Every trigger stood at 1.9, and the 24th copy is still placed at 11.4: the height does not
    // add up from copy to copy.
    EXPECT_NE(log.copies.back().find("at 0.000 11.400 0.000"), std::string::npos)
        << log.copies.back();
}

TEST_F(FrogTest, AListOfFifteenChunksIsRefusedWithAnErrorAndNothingIsCopied) {
    std::vector<std::string> lines;
    // The listener writes into the local vector, so it is removed again before that goes out of
    // scope. The error is reported while the frog is being added, which is why only addFrog is
    // enclosed.
    const int id = engine::addLogListener([&](std::string_view l) { lines.emplace_back(l); });
    // The repeated tail starts at index 15, and a list of 15 ends at index 14, so it has no tail
    // to repeat.
    std::vector<engine::TemplateRef> list(15, kit.make("Chunk"));
    frogComp = addFrog(false, list);
    engine::removeLogListener(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("BG_List holds 15 chunk templates"), std::string::npos) << lines[0];
    for (int n = 0; n < 20; ++n) touch(addTrigger("BG", {0, 1.9f, 0}));
    EXPECT_EQ(log.count("Chunk"), 0);
}

TEST_F(FrogTest, AKillObjectEndsTheFrog) {
    frogComp = addFrog();
    // The object stands on the first marker, so the hop itself brings the frog into it and the
    // contact comes from physics, not from touch.
    addTrigger("Kill", {0, 1.9f, 0});
    hopUp(0.2f);
    EXPECT_TRUE(AppManager_SurvRecord::in(world.session()).hsDed);
    EXPECT_EQ(log.count("Exp_FrgDeth"), 1);
    // The lock stays closed after death. The frog object lives on for its shrink and is gone when
    // 0.2 + 0.45 s have passed.
    EXPECT_FALSE(frogComp->cnJmp);
    ASSERT_NE(frog(), nullptr);
    runSurv(world, 0.45f);
    EXPECT_EQ(frog(), nullptr);
}

TEST_F(FrogTest, AFrogHitMidHopShrinksAwayFromWhereItWasHit) {
    frogComp = addFrog();
    runSurv(world, 1);
    world.session().record<CtrlButtonsRecord>().Up = true;
    runSurv(world, 0.6f * kT);  // past the middle of the hop: the collider is back
    const float hitY = y();
    touch(addTrigger("Kill", frog()->position()));
    ASSERT_TRUE(frogComp->dead);
    runSurv(world, 0.3f);
    ASSERT_NE(frog(), nullptr);
    // Three quarters through its 0.4 s shrink, not back at its resting size.
    EXPECT_LT(frog()->localScale().x, 0.5f * Frg_Surv::kRestX);
    EXPECT_LT(frog()->localScale().y, 0.5f * Frg_Surv::kRestY);
    EXPECT_NEAR(y(), hitY, 1e-3f);  // the hop's move ends with the hit
    // 0.3 + 0.15 = 0.45 s, just over the 0.4 s shrink, after which the frog is removed.
    runSurv(world, 0.15f);
    EXPECT_EQ(frog(), nullptr);
}

TEST_F(FrogTest, RidingTakesTheObjectsDriftAndKeepsItThroughASidewaysHop) {
    frogComp = addFrog();
    // The drift follows from the push: each newton gives this body 200 units/s, so 0.0065 N gives
    // 1.3.
    Surv_RiverObj* item = addRowObject({0, 1.9f, 0}, 0.004f);  // 0.0065 N on 0.1 g: 1.3 units/s
    runSurv(world, 0.1f);
    hopUp(0.3f);
    auto* body = frog()->getComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(body->velocity().x, 1.3f, 0.01f);
    // The ridden object's own collider is switched off once the frog has landed on it.
    EXPECT_FALSE(item->object().getComponent<engine::BoxCollider2D>()->enabled());
    world.session().record<CtrlButtonsRecord>().Left = true;
    runSurv(world, 0.3f);
    EXPECT_NEAR(body->velocity().x, 1.3f, 0.01f);
    engine::SceneObject* bank = addTrigger("Bnk", frog()->position(), {8, 0.5f});
    // Touching a bank ends the ride: the sideways drift drops to exactly 0 at the contact.
    touch(bank);
    EXPECT_EQ(body->velocity().x, 0);
}

TEST_F(FrogTest, AHeartIsCollectedAndSentFlying) {
    frogComp = addFrog();
    // An ObjectRef turns false when its object is destroyed, so it can still be tested after the
    // heart has been collected.
    engine::ObjectRef heart(addTrigger("Heart", {0.2f, 1.9f, 0}, {0.5f, 0.45f}));
    hopUp();
    EXPECT_EQ(log.count("Exp_HrtColl"), 1);
    ASSERT_EQ(log.count("Prf_FlyinHrt"), 1);
    // The flying heart starts where the collected one stood, at x = 0.2, not at the frog's x of 0.
    EXPECT_NE(log.copies.back().find("0.200 1.900"), std::string::npos) << log.copies.back();
    EXPECT_FALSE(heart);
}

}  // namespace
}  // namespace lilyhop
