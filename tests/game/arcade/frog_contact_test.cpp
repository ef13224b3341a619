// The arcade frog's contacts: riding, hazards, home slots and bonus objects.
// Landings go through the physics system; the tag tables call the contact
// hooks directly.
#include <gtest/gtest.h>

#include <string>

#include "engine/components/text.h"
#include "engine/physics/circle_collider_2d.h"
#include "frog_test_world.h"
#include "game/arcade/AppManager.h"

namespace lilyhop {
namespace {

using testing::kFrame;
using testing::kHopTime;
using testing::run;

// Joins the shared frog field to the fixture. Tests that loop over cases build a separate
// FrogWorld for each case instead, so no flag or copy carries over.
class FrogContactTest : public ::testing::Test, public testing::FrogWorld {};

// The object must have a box collider, since the pointer is used unchecked. An object with only a
// circle collider, like the moving token below, cannot be passed here.
engine::Collider2D& colliderOf(engine::SceneObject* o) {
    return *o->getComponent<engine::BoxCollider2D>();
}

// The frog stands right on a road hazard for 3 s and lives, because its collider is off until the
// middle of its first hop.
TEST_F(FrogContactTest, AFrogThatHasNotHoppedTouchesNothingUntilMidHop) {
    FrgMain* f = addFrog({0, 0, 0}, true);
    addLaneObject("RoadKill", {0, 0, 0});
    auto* box = f->object().getComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(box->enabled());
    run(world, 3);
    EXPECT_FALSE(stageRecord.isDead);
    ASSERT_NE(frog(), nullptr);

    buttons.Left = true;  // stays on the road
    world.frame(kFrame);
    // Stops just short of mid-hop, where the collider is still off. The next 0.1 s crosses it and
    // the contact kills at once.
    run(world, kHopTime / 2 - 2 * kFrame);
    EXPECT_FALSE(box->enabled());
    EXPECT_NE(frog(), nullptr);
    run(world, 0.1f);
    EXPECT_TRUE(stageRecord.isDead);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_TRUE(roadDeath.plyFrgDthAnima);
    EXPECT_FALSE(riverDeath.plyFrgDthAnimaRvr);
    // The hop runs from x 0 to -1, so mid-hop is -0.5; the limit leaves a little room around it.
    EXPECT_LT(roadDeath.plyFrgDthAnimaPosit.x,
              -0.4f);  // hit at mid-hop or later
    EXPECT_EQ(deathJingles(), 1);
}

// With a manager present the whole chain runs: contact, isDead, one life taken from four, isDead
// cleared again. Only the animation record differs between the two hazards.
TEST(FrogHazardTest, DrowningAndRoadDeathEachTakeOneLife) {
    const struct {
        const char* hazard;
        bool road, river;
    } cases[] = {{"RiverKill", false, true}, {"RoadKill", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hazard);
        testing::FrogWorld field;
        field.world.createObject("Manager")->addComponent<AppManager>()->firstStge = true;
        field.addFrog();
        field.addLaneObject(c.hazard, {0, 1, 0});
        field.hop(field.buttons.Up);
        EXPECT_EQ(field.frog(), nullptr);
        EXPECT_EQ(field.stageRecord.lfeCount, 3);
        EXPECT_FALSE(field.stageRecord.isDead);
        EXPECT_EQ(field.roadDeath.plyFrgDthAnima, c.road);
        EXPECT_EQ(field.riverDeath.plyFrgDthAnimaRvr, c.river);
        const engine::Vec3 where =
            c.road ? field.roadDeath.plyFrgDthAnimaPosit : field.riverDeath.plyFrgDthAnimaPosit;
        EXPECT_NEAR(where.x, 0, 1e-4f);
        // The hop goes from y 0 to 1 and contact is possible only from its middle on, so the death
        // position must lie between 0.5 and 1.
        EXPECT_GE(where.y, 0.5f - 1e-4f);
        EXPECT_LE(where.y, 1.0f + 1e-4f);
        EXPECT_EQ(field.deathJingles(), 1);
        // Another second with the hazard still in place must not cost a second life.
        run(field.world, 1);
        EXPECT_EQ(field.stageRecord.lfeCount, 3);
    }
}

// Both hazards cover the same spot, so one physics step reports two deadly contacts. The result is
// one life, one jingle and the river animation only.
TEST_F(FrogContactTest, DrowningAndRoadContactInOneStepCostOneLife) {
    world.createObject("Manager")->addComponent<AppManager>()->firstStge = true;
    addFrog();
    addLaneObject("RoadKill", {0, 1, 0});
    addLaneObject("RiverKill", {0, 1, 0});
    hop(buttons.Up, 1);
    EXPECT_EQ(stageRecord.lfeCount, 3);
    EXPECT_TRUE(riverDeath.plyFrgDthAnimaRvr);
    EXPECT_FALSE(world.session()
                     .record<FrgDthUIRecord>()
                     .plyFrgDthAnima);  // the pending road death was dropped
    EXPECT_EQ(deathJingles(), 1);
}

TEST_F(FrogContactTest, RidingARiverObjectDriftsTheFrogUntilItHopsOff) {
    FrgMain* f = addFrog();
    addDrifter("RiverObject", {0, 1, 0}, {0.5f, 0});
    auto* body = f->object().getComponent<engine::Rigidbody2D>();
    hop(buttons.Up);
    EXPECT_NEAR(body->velocity().x, 0.5f, 1e-4f);
    // Measured after the landing, so the next second contains pure drift: 0.5 units per second for
    // 1 s.
    const float x0 = frog()->position().x;
    run(world, 1);
    EXPECT_NEAR(frog()->position().x - x0, 0.5f, 0.03f);
    EXPECT_NEAR(frog()->position().y, 1, 1e-3f);

    buttons.Up = true;  // onto the bank above
    world.frame(kFrame);
    // The hop clears the ride's velocity in its first frame, so the drift cannot add to the hop.
    EXPECT_EQ(body->velocity(), (engine::Vec2{0, 0}));
    run(world, 0.5f);
    const float x1 = frog()->position().x;
    run(world, 1);
    EXPECT_NEAR(frog()->position().x, x1, 1e-4f);
    EXPECT_NEAR(frog()->position().y, 2, 1e-3f);
}

// The clock runs out while the frog rides towards the side wall: the frog
// stands where it was and the wall does not drown it.
TEST_F(FrogContactTest, AtTheGameOverARidingFrogStopsAndTouchesNothing) {
    FrgMain* f = addFrog();
    addDrifter("RiverObject", {0, 1, 0}, {2, 0});
    addLaneObject("RiverKill", {3, 1, 0}, {1, 1});  // the wall
    hop(buttons.Up);
    // Set while the frog is riding at 2 units per second. One frame lets the frog react before its
    // resting place is recorded.
    stageRecord.isGameOver = true;
    world.frame(kFrame);
    const engine::Vec3 stop = frog()->position();
    run(world, 3);  // the ride would have reached the wall within a second
    ASSERT_EQ(frog(), &f->object());
    EXPECT_NEAR(frog()->position().x, stop.x, 1e-4f);
    EXPECT_FALSE(stageRecord.isDead);
    EXPECT_EQ(deathJingles(), 0);
    buttons.Up = true;  // and it hops no more
    run(world, 0.5f);
    EXPECT_NEAR(frog()->position().y, stop.y, 1e-4f);
    // The single point comes from the hop onto the river object; the press after the game over
    // scores nothing.
    EXPECT_EQ(scoreRecord.presentScore, 1);
}

// There is only one river object, so the frog lands on the one it left. The velocity cleared by
// the hop has to be taken up again on landing.
TEST_F(FrogContactTest, ASidewaysHopOnARiverObjectRidesItAgain) {
    FrgMain* f = addFrog();
    addDrifter("RiverObject", {0, 1, 0}, {-0.5f, 0});
    auto* body = f->object().getComponent<engine::Rigidbody2D>();
    hop(buttons.Up);
    buttons.Right = true;
    world.frame(kFrame);
    EXPECT_EQ(body->velocity(), (engine::Vec2{0, 0}));
    run(world, 0.5f);
    EXPECT_NEAR(body->velocity().x, -0.5f, 1e-4f);
}

TEST_F(FrogContactTest, IslandsCarryTheFrogInEveryStep) {
    FrgMain* f = addFrog();
    engine::SceneObject* island = addDrifter("Island", {0, 0, 0}, {0.3f, 0});
    auto* body = f->object().getComponent<engine::Rigidbody2D>();
    // Changed after creation, from 0.3 to -0.2, to show that each stay contact takes the island's
    // current velocity and not the one from first touch.
    island->getComponent<engine::Rigidbody2D>()->setVelocity({-0.2f, 0});
    f->onTriggerStay(colliderOf(island));
    EXPECT_NEAR(body->velocity().x, -0.2f, 1e-5f);
}

// Filling a slot retags it as RoadKill, so the next frog meets an ordinary road hazard and the
// slot needs no separate check for being taken.
TEST_F(FrogContactTest, ArrivalFillsTheSlotAndAFilledSlotKillsAsARoad) {
    engine::SceneObject* slot = addLaneObject("Target2", {0, 1, 0}, {0.6f, 0.4f});
    auto* label = world.createObject("Label", slot)->addComponent<engine::Text>();
    addFrog();
    hop(buttons.Up);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_TRUE(stageRecord.gotToTarget);
    EXPECT_TRUE(stageRecord.target2Done);
    EXPECT_FALSE(stageRecord.target0Done || stageRecord.target1Done || stageRecord.target3Done);
    EXPECT_EQ(slot->tag(), "RoadKill");
    EXPECT_FALSE(label->enabled());
    EXPECT_FALSE(stageRecord.isDead);
    ASSERT_EQ(log.count("ArrivedFrog"), 1);
    // The arrived frog is placed 0.25 above the slot's centre and at depth 84, while the pop-up
    // takes the slot's position unchanged.
    EXPECT_EQ(world.findByPath("ArrivedFrog")->position(), (engine::Vec3{0, 1.25f, 84}));
    ASSERT_EQ(log.count("Text_RchTarg"), 1);
    EXPECT_EQ(world.findByPath("Text_RchTarg")->position(), slot->position());

    // Cleared by hand so that the check at the end can tell whether the second frog counted as an
    // arrival.
    stageRecord.gotToTarget = false;
    addFrog();
    hop(buttons.Up);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_TRUE(stageRecord.isDead);
    EXPECT_TRUE(roadDeath.plyFrgDthAnima);
    EXPECT_FALSE(stageRecord.gotToTarget);
}

// The slot takes the frog at mid-hop, below the fly that sits on it: the
// arrival itself eats the fly, and only that slot's.
TEST_F(FrogContactTest, AFrogReachingASlotEatsTheFlyOnIt) {
    addLaneObject("Target1", {0, 1, 0}, {0.8f, 0.6f});
    addLaneObject("Target2", {2, 1, 0}, {0.8f, 0.6f});
    engine::SceneObject* fly = addLaneObject("Fly", {0, 1.25f, 0}, {0.5f, 0.5f});
    engine::SceneObject* other = addLaneObject("Fly", {2, 1.25f, 0}, {0.5f, 0.5f});
    addFrog();
    hop(buttons.Up);
    EXPECT_TRUE(stageRecord.target1Done);
    EXPECT_EQ(log.count("Text_Bns50fly"), 1);
    EXPECT_EQ(log.count("FlySound"), 1);
    // The fly on the other slot must remain: eating goes by place, not by tag alone.
    EXPECT_EQ(world.findAllWithTag("Fly"), std::vector<engine::SceneObject*>{other});
    (void)fly;
}

// Having reached a slot shields the frog from river and road contacts but not from the snake,
// which kills in both cases and starts neither of these animations.
TEST_F(FrogContactTest, KillTagsAndTheSlotGuard) {
    const struct {
        const char* tag;
        bool reachedSlot, dies, roadAnimation, riverAnimation;
    } cases[] = {
        {"RiverKill", false, true, false, true},  {"RoadKill", false, true, true, false},
        {"SnakeKill", false, true, false, false}, {"RiverKill", true, false, false, false},
        {"RoadKill", true, false, false, false},  {"SnakeKill", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.reachedSlot ? " after a slot" : ""));
        testing::FrogWorld field;
        FrgMain* f = field.addFrog();
        f->hasCollidedWthTarg = c.reachedSlot;
        // The hazard stands far from the frog and the hook is called directly, so physics adds no
        // second contact.
        f->onTriggerEnter(colliderOf(field.addLaneObject(c.tag, {5, 5, 0})));
        run(field.world, 0.05f);
        EXPECT_EQ(field.stageRecord.isDead, c.dies);
        EXPECT_EQ(field.frog() == nullptr, c.dies);
        EXPECT_EQ(field.roadDeath.plyFrgDthAnima, c.roadAnimation);
        EXPECT_EQ(field.riverDeath.plyFrgDthAnimaRvr, c.riverAnimation);
        EXPECT_EQ(field.deathJingles(), c.dies ? 1 : 0);
    }
}

// Score bonuses and time bonuses share one path: pop-up, sound, removal. Bonus30 alone stays in
// place, and only the TmeBns tags add seconds.
TEST_F(FrogContactTest, BonusObjectsCopyTheirPopUpAndMostAreRemoved) {
    const struct {
        const char* tag;
        const char* popUp;
        bool removed;
        float seconds;
    } cases[] = {
        {"Bonus10", "Text_Bns10", true, 0},      {"Bonus20", "Text_Bns20", true, 0},
        {"Bonus30", "Text_Bns30", false, 0},     {"Bonus40", "Text_Bns40", true, 0},
        {"Bonus50", "Text_Bns50", true, 0},      {"Bonus100", "Text_Bns100", true, 0},
        {"TmeBns10", "Text_TmeBns10", true, 10}, {"TmeBns20", "Text_TmeBns20", true, 20},
        {"TmeBns30", "Text_TmeBns30", true, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        testing::FrogWorld field;
        FrgMain* f = field.addFrog();
        field.clockRecord.tmr = 5;
        engine::SceneObject* bonus = field.addLaneObject(c.tag, {2, 3, 0}, {0.4f, 0.4f}, true);
        f->onCollision(colliderOf(bonus));
        EXPECT_EQ(field.log.count(c.popUp), 1);
        EXPECT_EQ(field.world.findByPath(c.popUp)->position(), (engine::Vec3{2, 3, 88}));
        EXPECT_EQ(field.log.count("BonusSound"), 1);
        EXPECT_EQ(field.world.findWithTag(c.tag) == nullptr, c.removed);
        // Brackets the delay: nothing is added by 0.98 s, the seconds are there by 1.02 s.
        // TmeBns20 takes the clock from 5 to 25.
        run(field.world, 0.98f);
        EXPECT_FLOAT_EQ(field.clockRecord.tmr, 5);
        run(field.world, 0.04f);
        EXPECT_FLOAT_EQ(field.clockRecord.tmr, 5 + c.seconds);
        EXPECT_EQ(field.log.count("SecondsSound"), c.seconds > 0 ? 1 : 0);
        EXPECT_EQ(field.scoreRecord.presentScore,
                  0);  // the pop-up pays
    }
}

// A heavy time token drifting across the frog's row: collecting it through a
// real solid contact shoves nothing, and every later hop lands on a whole row.
TEST_F(FrogContactTest, CollectingAMovingTokenLeavesTheFrogOnItsRows) {
    addFrog();
    engine::SceneObject* token = world.createObject("Token");
    token->setTag("TmeBns10");
    token->setPosition({-1, 1, 0});
    auto* body = token->addComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    // So heavy that a solid push between the two bodies would visibly move the frog off its
    // column.
    body->setMass(1000);
    token->addComponent<engine::CircleCollider2D>()->radius = 0.35f;
    body->setVelocity({1.5f, 0});
    // At 1.5 units per second the token moves 0.45, from -1 to about -0.55; with a radius of 0.35
    // its edge is then near -0.2.
    run(world, 0.3f);  // the token is just short of the frog's column
    hop(buttons.Up);
    ASSERT_EQ(log.count("Text_TmeBns10"), 1);
    // The check comes before the hop, so row 1 is the landing at the token and rows 2 and 3 are
    // the two hops after it.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_NEAR(frog()->position().x, 0, 1e-4f) << "row " << row;
        EXPECT_NEAR(frog()->position().y, row, 1e-4f) << "row " << row;
        hop(buttons.Up);
    }
}

// Nothing marks the bonus as used, so two contacts make two pop-ups and two sounds.
TEST_F(FrogContactTest, ABonusThatStaysPaysAtEveryContact) {
    FrgMain* f = addFrog();
    engine::SceneObject* bonus = addLaneObject("Bonus30", {0, 1, 0}, {0.4f, 0.4f}, true);
    f->onCollision(colliderOf(bonus));
    f->onCollision(colliderOf(bonus));
    EXPECT_EQ(log.count("Text_Bns30"), 2);
    EXPECT_EQ(log.count("BonusSound"), 2);
    EXPECT_NE(world.findWithTag("Bonus30"), nullptr);
}

// The seconds to add sit in one shared value, which the second token overwrites before the first
// is paid. Both payments then use 30: 5 + 30 + 30 = 65.
TEST_F(FrogContactTest, TwoTimeBonusesWithinASecondBothAddTheLaterOnesSeconds) {
    FrgMain* f = addFrog();
    clockRecord.tmr = 5;
    f->onCollision(colliderOf(addLaneObject("TmeBns10", {1, 1, 0}, {0.4f, 0.4f}, true)));
    run(world, 0.5f);
    f->onCollision(colliderOf(addLaneObject("TmeBns30", {2, 1, 0}, {0.4f, 0.4f}, true)));
    // The payments fall due 1 s and 1.5 s after the first token; 0.5 + 1.1 s passes both.
    run(world, 1.1f);
    EXPECT_FLOAT_EQ(clockRecord.tmr, 65);
}

// The delayed payment ends with the frog. The snake contact comes straight after the token, well
// before the second is over, so the clock stays at 5.
TEST_F(FrogContactTest, ATimeBonusIsLostWhenTheFrogDiesWithinTheSecond) {
    FrgMain* f = addFrog();
    clockRecord.tmr = 5;
    f->onCollision(colliderOf(addLaneObject("TmeBns20", {1, 1, 0}, {0.4f, 0.4f}, true)));
    f->onTriggerEnter(colliderOf(addLaneObject("SnakeKill", {5, 5, 0})));
    run(world, 1.5f);
    EXPECT_FLOAT_EQ(clockRecord.tmr, 5);
}

// A fly is a trigger, so it goes through onTriggerEnter and not through onCollision like the solid
// bonuses.
TEST_F(FrogContactTest, EatingAFlyCopiesItsPopUpAndRemovesIt) {
    FrgMain* f = addFrog();
    engine::SceneObject* fly = addLaneObject("Fly", {-1, 4, 0}, {0.3f, 0.3f});
    f->onTriggerEnter(colliderOf(fly));
    EXPECT_EQ(log.count("Text_Bns50fly"), 1);
    EXPECT_EQ(world.findByPath("Text_Bns50fly")->position(), (engine::Vec3{-1, 4, 88}));
    EXPECT_EQ(log.count("FlySound"), 1);
    EXPECT_EQ(world.findWithTag("Fly"), nullptr);
    EXPECT_NE(frog(), nullptr);
}

}  // namespace
}  // namespace lilyhop
