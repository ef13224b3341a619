// Row objects: the landing judgement and its pay, wrapping, hearts, hidden
// kill objects, and a river reversal group carrying the frog.
#include <gtest/gtest.h>

#include "game/survival/Surv_StgsRvsMveMgr.h"
#include "survival_world.h"

namespace lilyhop {
namespace {

using testing::kSurvFrame;
using testing::runSurv;

// The landing tests call the object's handler with a stand-alone collider; the riding tests use a
// real frog and let physics make the contact.
class RowObjectTest : public ::testing::Test, public testing::SurvivalWorld {
  protected:
    // A frog standing `dx` to the side of a fresh object; the object judges it.
    Surv_RiverObj* land(float dx) {
        // The object gets one frame to start before it is asked to judge a landing.
        Surv_RiverObj* item = addRowObject({2, 5, 0});
        world.frame(kSurvFrame);
        // A plain object tagged Player is enough here, since only its position and collider are
        // needed. Later calls reuse it and its collider, so there is never a second one to find.
        engine::SceneObject* f = frog() ? frog() : place("Frog", "Player", {0, 0, 0});
        f->setPosition({2 + dx, 5, 0});
        auto* box = f->getComponent<engine::BoxCollider2D>()
                        ? f->getComponent<engine::BoxCollider2D>()
                        : f->addComponent<engine::BoxCollider2D>();
        item->onTriggerEnter(*box);
        return item;
    }
    // A text or effect that has been destroyed counts as not shown, so an empty reference is no
    // error.
    static bool shown(const engine::ObjectRef& r) { return r && r->activeSelf(); }
};

TEST_F(RowObjectTest, LandingsArePaidByHowCloseToTheCentre) {
    struct Case {
        float dx;
        bool multiplier, stage;
        int points;
        bool green, blue, purple;
    };
    // The distance counts without its sign. At 0.03 a landing is perfect and pays 2, at 0.1 it is
    // good and pays 1, and from 0.2 it pays nothing. The multiplier makes these 6 and 3, and the
    // stage cases pay 0 while showing the same effects.
    const Case cases[] = {
        {0.03f, false, false, 2, true, false, true},  {0.03f, true, false, 6, true, false, true},
        {0.03f, false, true, 0, true, false, true},   {0.1f, false, false, 1, false, true, false},
        {0.1f, true, false, 3, false, true, false},   {-0.1f, false, true, 0, false, true, false},
        {0.25f, false, false, 0, false, false, true}, {0.2f, true, false, 0, false, false, true},
    };
    for (const Case& c : cases) {
        AppManager_SurvRecord::in(world.session()).multIsActv = c.multiplier;
        AppManager_SurvRecord::in(world.session()).STA_isStgs = c.stage;
        // All cases share one session, so the score is set back to make each result the pay of a
        // single landing.
        Surv_TxtMgrRecord::in(world.session()).cur_Scre = 0;
        Surv_RiverObj* item = land(c.dx);
        SCOPED_TRACE(::testing::Message()
                     << "d " << c.dx << " mult " << c.multiplier << " stage " << c.stage);
        EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, c.points);
        EXPECT_TRUE(Surv_TxtMgrRecord::in(world.session()).chkScre);
        EXPECT_EQ(shown(item->hitEff_Grn), c.green);
        EXPECT_EQ(shown(item->hitEff_Blu), c.blue);
        EXPECT_EQ(shown(item->hitEff_Purp), c.purple);
        // A stage hides the text of a perfect landing as well as its pay; the green effect still
        // appears.
        EXPECT_EQ(shown(item->Txt_PerfJmp), c.green && !c.stage);
        // The next case puts a new object at the same place, so this one is removed first.
        world.destroy(&item->object());
    }
}

TEST_F(RowObjectTest, APerfectLandingRemovesTheGoodTextSoTheObjectNeverPaysAGoodOne) {
    Surv_RiverObj* item = land(0.01f);
    EXPECT_FALSE(item->Txt_GoodJmp);
    Surv_TxtMgrRecord::in(world.session()).cur_Scre = 0;
    frog()->setPosition({2.1f, 5, 0});
    // A distance of 0.1 would pay 1 on a fresh object. With the good text gone the landing is
    // treated as a miss: no points, and the purple effect.
    item->onTriggerEnter(*frog()->getComponent<engine::BoxCollider2D>());
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 0);
    EXPECT_TRUE(shown(item->hitEff_Purp));
}

TEST_F(RowObjectTest, AnObjectPassingItsBorderReappearsAtTheOtherWithItsSpeed) {
    // At 1 unit/s the object needs about 0.05 s from 5.45 to the border near 5.5, so 0.1 s covers
    // the crossing and a little travel from the other side.
    Surv_RiverObj* item = addRowObject({5.45f, 3, 0}, 0.0025f);  // 0.005 N: 1 unit/s to the right
    runSurv(world, 0.1f);
    auto* body = item->object().getComponent<engine::Rigidbody2D>();
    EXPECT_LT(item->object().position().x, 0);
    EXPECT_GT(item->object().position().x, -5.5f);
    EXPECT_NEAR(body->velocity().x, 1, 1e-3f);
    // Only the sprite child is turned to face the direction of travel; the object that carries the
    // body keeps its rotation.
    EXPECT_EQ(item->object().localEuler().y, 0);
    EXPECT_EQ(item->mainSprt->localEuler().y, 180);  // faces right
}

TEST_F(RowObjectTest, HeartsShowOneTimeInThreeAndNeverOnceAStageWasStarted) {
    int shownCount = 0;
    // One in three of 90 means about 30 shown. The limits of 15 and 45 are wide enough for chance,
    // yet would catch hearts that always or never appear.
    for (int n = 0; n < 90; ++n) {
        Surv_RiverObj* item = addRowObject({0, 3, 0});
        engine::SceneObject* heart = world.createObject("Heart", &item->object());
        heart->setTag("Heart");
        // Set before the frame because the object decides about its heart when it starts. Shown or
        // not, the heart is moved under the sprite.
        item->hertObj = heart;
        world.frame(kSurvFrame);
        if (heart->activeSelf()) ++shownCount;
        EXPECT_EQ(heart->parent(), item->mainSprt.get());
    }
    EXPECT_GT(shownCount, 15);
    EXPECT_LT(shownCount, 45);

    AppManager_SurvRecord::in(world.session()).Sta_isStgs = true;
    Surv_RiverObj* item = addRowObject({0, 3, 0});
    item->hertObj = world.createObject("Heart", &item->object());
    runSurv(world, 0.01f);
    // Here the heart is destroyed, not just hidden, so the reference itself turns false.
    EXPECT_FALSE(item->hertObj);
}

TEST_F(RowObjectTest, AHiddenKillObjectStaysPutHidesAndGoesWhenTheFrogIsTwoAbove) {
    addFrog();
    Surv_RiverObj* kill = addRowObject({1, 3, 0}, 0.004f, false, "Kill");
    kill->isDethObj = true;
    runSurv(world, 0.1f);
    EXPECT_FALSE(kill->mainSprt->activeSelf());
    EXPECT_NEAR(kill->object().position().x, 1, 1e-4f);  // no push of its own
    // The component pointer is no use once the object is destroyed, so a reference is kept to test
    // for that.
    engine::ObjectRef handle(&kill->object());
    // The object is at y = 3. A frog at 4.99 is 1.99 above and leaves it alone; at 5.01 it is 2.01
    // above and the object goes.
    frog()->setPosition({0, 4.99f, 10});
    world.frame(kSurvFrame);
    EXPECT_TRUE(handle);
    frog()->setPosition({0, 5.01f, 10});
    world.frame(kSurvFrame);
    EXPECT_FALSE(handle);
}

TEST_F(RowObjectTest, AReversalGroupTurnsItsObjectsAndCarriesTheRidingFrog) {
    Frg_Surv* f = addFrog();
    engine::SceneObject* group = world.createObject("River");
    auto* turn = group->addComponent<Surv_StgsRvsMveMgr>();
    turn->tmeIntvl = 1;
    Surv_RiverObj* rider = addRowObject({0, 1.9f, 0}, 0.0025f);  // 1 unit/s right
    // This one starts faster: 0.0025 + 0.0065 = 0.009 N gives 1.8 units/s against the rider's 1.
    // Equal speeds after the turn therefore show that the group's speed was taken over.
    Surv_RiverObj* other = addRowObject({3, 1.9f, 0}, 0.0065f);
    rider->object().setParent(group);
    other->object().setParent(group);
    // The object named here sets the speed that the whole group has after the turn.
    turn->targSpedObj = &rider->object();
    runSurv(world, 0.05f);
    world.session().record<CtrlButtonsRecord>().Up = true;  // onto the rider
    runSurv(world, 0.25f);
    ASSERT_TRUE(f->isColling);
    auto* frogBody = frog()->getComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(frogBody->velocity().x, 1, 0.01f);
    // 0.05 + 0.25 + 1.1 = 1.4 s have now passed, just beyond the turn at 1 + 0.3 s.
    runSurv(world, 1.1f);  // turned 0.3 s after the interval
    EXPECT_NEAR(rider->object().getComponent<engine::Rigidbody2D>()->velocity().x, -1, 0.01f);
    EXPECT_NEAR(other->object().getComponent<engine::Rigidbody2D>()->velocity().x, -1,
                0.01f);  // the group's speed
    // The frog's drift is turned together with its ride; otherwise it would slide off the object
    // it stands on.
    EXPECT_NEAR(frogBody->velocity().x, -1, 0.01f);
    EXPECT_TRUE(rider->lft && other->lft);
}

TEST_F(RowObjectTest, AnotherGroupsTurnLeavesTheFrogOnItsOwnRide) {
    Frg_Surv* f = addFrog();
    // The frog's row turns every 10 s; the row above every 1 s.
    auto group = [&](const char* name, float interval, float y) {
        engine::SceneObject* o = world.createObject(name);
        auto* turn = o->addComponent<Surv_StgsRvsMveMgr>();
        turn->tmeIntvl = interval;
        Surv_RiverObj* ride = addRowObject({0, y, 0}, 0.0025f);  // 1 unit/s right
        ride->object().setParent(o);
        turn->targSpedObj = &ride->object();
        return ride;
    };
    // The two rows stand on neighbouring marker heights, 1.9 and 3.8, so a single hop puts the
    // frog on the lower one.
    Surv_RiverObj* ridden = group("Ridden", 10, 1.9f);
    Surv_RiverObj* other = group("Other", 1, 3.8f);
    runSurv(world, 0.05f);
    world.session().record<CtrlButtonsRecord>().Up = true;  // onto the ridden log
    runSurv(world, 0.25f);
    ASSERT_TRUE(f->isColling);
    auto* frogBody = frog()->getComponent<engine::Rigidbody2D>();
    ASSERT_NEAR(frogBody->velocity().x, 1, 0.01f);
    // The gap between frog and log is kept for the end, since equal speeds alone would not show
    // that the frog had stayed in place on it.
    const float offset = frog()->position().x - ridden->object().position().x;
    // At 1.4 s the 1 s group has turned and the 10 s group has not, so any change in the frog's
    // drift could only come from the wrong group.
    runSurv(world, 1.1f);  // the other group has turned
    EXPECT_TRUE(other->lft);
    EXPECT_FALSE(ridden->lft);
    EXPECT_NEAR(frogBody->velocity().x, 1, 0.01f);  // still riding its own log
    EXPECT_NEAR(frog()->position().x - ridden->object().position().x, offset, 0.02f);
}

}  // namespace
}  // namespace lilyhop
