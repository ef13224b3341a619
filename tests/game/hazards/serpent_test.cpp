// SnakeControl: the push, the harmless first 1.5 s, catching the frog, the
// crawl frames, and removal at the far border or on a snake stopper.
#include <gtest/gtest.h>

#include <cmath>

#include "croc_kit.h"
#include "engine/base/random.h"
#include "engine/components/sprite_renderer.h"
#include "game/hazards/SnakeControl.h"

using namespace hazard_test;
using croc_test::CopyLog;
using croc_test::EntryProbe;
using croc_test::TemplateKit;
using lilyhop::SnakeControl;

namespace {

constexpr float kSnakeMass = 0.0001f;  // push 2 x sped for one 0.02 s step: 0.6 .. 1.0 units/s

class SerpentTest : public ::testing::Test {
  protected:
    void SetUp() override { world.session().random().seed(11); }

    // A snake at x (y 0, z 90) crawling to the left or right.
    void makeSnake(float x, bool left) {
        snake = world.createObject("Snake");
        snake->setTag("SnakeKill");
        snake->setPosition({x, 0, 90});
        rb = addFloatingBody(*snake, kSnakeMass);
        rend = snake->addComponent<engine::SpriteRenderer>();
        box = addTrigger(*snake, {0.5f, 0.5f});
        ctl = snake->addComponent<SnakeControl>();
        ctl->left = left;
        ctl->SnkDethAnim = templates.make("SnakeEat");
        ctl->sprite_Dis0 = sprites.ref(0), ctl->sprite_Dis1 = sprites.ref(1);
        ctl->sprite_Dis2 = sprites.ref(2), ctl->sprite_Dis3 = sprites.ref(3);
        ref = snake;
    }
    engine::SceneObject* makeFrog(float x, engine::Vec2 size = {0.5f, 0.5f}) {
        engine::SceneObject* frog = world.createObject("Frog");
        frog->setTag("Player");
        frog->setPosition({x, 0, 0});
        frogBox = addTrigger(*frog, size);
        return frog;
    }
    // Drift speed the start push gives (units/s, signed).
    float pushedSpeed() const {
        return (ctl->left ? -1 : 1) * 2 * ctl->sped * engine::World::kPhysicsStep / kSnakeMass;
    }
    bool eating() const { return !rend->enabled(); }

    engine::World world;
    CopyLog copies{world};
    TemplateKit templates;
    SpritePool sprites;
    engine::SceneObject* snake = nullptr;
    engine::ObjectRef ref;
    engine::Rigidbody2D* rb = nullptr;
    engine::SpriteRenderer* rend = nullptr;
    engine::BoxCollider2D* box = nullptr;
    engine::BoxCollider2D* frogBox = nullptr;
    SnakeControl* ctl = nullptr;
};

class SerpentBothWays : public SerpentTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SerpentBothWays, StartPushesOnceTowardsItsSideWithADrawnStrength) {
    makeSnake(0, GetParam());
    world.frame(kFrame);
    EXPECT_EQ(rend->sprite.name, "frame0");
    runUntil(world, 0.5);
    EXPECT_GE(ctl->sped, SnakeControl::kMinSped);
    EXPECT_LE(ctl->sped, SnakeControl::kMaxSped);
    EXPECT_NEAR(rb->velocity().x, pushedSpeed(), 1e-4);
    EXPECT_FLOAT_EQ(rb->velocity().y, 0);
    runUntil(world, 1);
    EXPECT_NEAR(rb->velocity().x, pushedSpeed(), 1e-4);  // one push, not one per step
}

TEST_P(SerpentBothWays, CatchStopsAndHidesItForOneSecondThenItCrawlsOnAsBefore) {
    const bool left = GetParam();
    makeSnake(0, left);
    makeFrog(left ? -2.5f : 2.5f);
    ASSERT_TRUE(runWhile(
        world, [&] { return !eating(); }, 10));
    const double caught = world.time();
    const engine::Vec3 at = snake->position();
    ASSERT_EQ(copies.count("SnakeEat"), 1);
    EXPECT_NEAR(copies.copies[0].at.x, at.x, 1e-3);
    EXPECT_NEAR(copies.copies[0].at.y, at.y, 1e-3);
    EXPECT_NEAR(copies.copies[0].at.z, 90, 1e-3);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    runUntil(world, caught + 1 - kFrame);
    EXPECT_TRUE(eating());
    EXPECT_NEAR(snake->position().x, at.x, 1e-5);  // stood still
    runUntil(world, caught + 1 + 0.1);
    EXPECT_FALSE(eating());
    EXPECT_NEAR(rb->velocity().x, pushedSpeed(), 1e-4);  // same speed, same way
    EXPECT_EQ(copies.count("SnakeEat"), 1);  // the frog it still overlaps is not caught again
}

TEST_P(SerpentBothWays, NearBorderLetsItPassFarBorderRemovesItHalfASecondAfterEntry) {
    const bool left = GetParam();
    Borders b = makeBorders(world, -3, 3);
    auto* leftProbe = b.left->addComponent<EntryProbe>();
    auto* rightProbe = b.right->addComponent<EntryProbe>();
    addTrigger(*b.left);
    addTrigger(*b.right);
    // Starts beyond the border it comes in by, overlapping it when it becomes touchable.
    makeSnake(left ? 4.5f : -4.5f, left);
    EntryProbe* nearProbe = left ? rightProbe : leftProbe;
    EntryProbe* farProbe = left ? leftProbe : rightProbe;
    ASSERT_TRUE(runWhile(
        world, [&] { return farProbe->count("SnakeKill") == 0; }, 20));
    EXPECT_EQ(nearProbe->count("SnakeKill"), 1);  // entered on the way in, and passed
    const double entered = farProbe->entries[0].time;
    runUntil(world, entered + SnakeControl::kBorderRemovalDelay - kFrame);
    ASSERT_TRUE(ref.get());
    world.frame(kFrame);
    EXPECT_FALSE(ref.get());
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, SerpentBothWays, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Left" : "Right"; });

TEST_F(SerpentTest, SpawnedOnTheFrogItCatchesNothingUntilItsColliderComesOn) {
    makeSnake(0, false);
    makeFrog(0, {6, 1});  // still under the snake when it becomes touchable
    runUntil(world, kFrame);
    EXPECT_FALSE(box->enabled());
    runUntil(world, kFrame + SnakeControl::kHarmlessTime - kFrame);
    EXPECT_FALSE(eating());
    EXPECT_EQ(copies.count("SnakeEat"), 0);
    EXPECT_FALSE(box->enabled());
    runUntil(world, kFrame + SnakeControl::kHarmlessTime + 0.05);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(eating());  // entered at once by its fresh collider
    EXPECT_EQ(copies.count("SnakeEat"), 1);
}

TEST_F(SerpentTest, SnakeStopperRemovesItAtOnce) {
    makeSnake(0, false);
    engine::SceneObject* stopper = world.createObject("Stopper");
    stopper->setTag("SnakeKillColl");
    stopper->setPosition({2.5f, 0, 0});
    addTrigger(*stopper);
    auto* probe = stopper->addComponent<EntryProbe>();
    ASSERT_TRUE(runWhile(
        world, [&] { return ref.get() != nullptr; }, 10));
    ASSERT_EQ(probe->count("SnakeKill"), 1);
    EXPECT_DOUBLE_EQ(probe->entries[0].time, world.time());  // gone in the frame it entered
}

TEST_F(SerpentTest, CrawlFramesChangeEveryTenthOfASecondAlsoWhileHidden) {
    constexpr float kStageFrame = 1.0f / 600;  // 0.1 s is a whole number of these
    makeSnake(0, false);
    world.frame(kStageFrame);  // start: sprite_Dis0, the cycle begins 0.1 s later
    for (int step = 0; step < 12; ++step) {
        if (step == 6) rend->setEnabled(false);
        while (world.time() < kStageFrame + 0.1 * step + 0.05) world.frame(kStageFrame);
        const int expected = step == 0 ? 0 : (step - 1) % 4;
        EXPECT_EQ(rend->sprite.name, "frame" + std::to_string(expected)) << step;
    }
}

TEST_F(SerpentTest, SecondCatchWhileEatingHoldsItOneSecondFromTheLastAndKeepsItsSpeed) {
    makeSnake(0, false);
    makeFrog(2.5f);
    ASSERT_TRUE(runWhile(
        world, [&] { return !eating(); }, 10));
    const double first = world.time();
    const float speed = pushedSpeed();
    runUntil(world, first + 0.5);
    frogBox->setEnabled(false);  // a fresh collider counts as a new entry
    frogBox->setEnabled(true);
    ASSERT_TRUE(runWhile(
        world, [&] { return copies.count("SnakeEat") < 2; }, 1));
    const double second = copies.copies[1].time;
    runUntil(world, first + 1 + 0.1);
    EXPECT_TRUE(eating());
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    runUntil(world, second + 1 + 0.1);
    EXPECT_FALSE(eating());
    EXPECT_NEAR(rb->velocity().x, speed, 1e-4);
}

TEST_F(SerpentTest, NewSnakeTakesNoRendererButStillBecomesTouchableAndCatches) {
    makeSnake(0, false);
    ctl->isNewSnk = true;
    rend->sprite = sprites.ref(7);  // what the scene gave it
    makeFrog(2.5f);
    ASSERT_TRUE(runWhile(
        world, [&] { return copies.count("SnakeEat") == 0; }, 10));
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(rend->enabled());
    EXPECT_EQ(rend->sprite.name, "frame7");
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    runFor(world, 1.1);
    EXPECT_NEAR(rb->velocity().x, pushedSpeed(), 1e-4);
}

}  // namespace
