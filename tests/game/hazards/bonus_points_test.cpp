// Points objects: the spawner's clock and diagonal launch (ExtraPointsManager),
// the object's ring, second launch and fade (PointsBonusObjectController) and
// its grace second (BnsCollidMgr), on the bonus fixture scene.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "bonus_world.h"
#include "engine/base/random.h"
#include "engine/components/image_widget.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/ExtraPointsManager.h"
#include "game/hazards/InsManager.h"
#include "game/hazards/LadyFrogManager.h"
#include "game/hazards/PointsBonusObjectController.h"

using namespace hazard_test;
using lilyhop::AppManagerRecord;
using lilyhop::ExtraPointsManager;
using lilyhop::PointsBonusObjectController;

namespace {

// Loads the bonus scene and follows points objects from the spawner's clock to their removal. The
// spawner counts play time up to a drawn wait, copies one of five kinds and pushes it diagonally;
// from then on the copy's own components time its touchability, second push, ring and fade. Most
// checks compare velocity changes with force times step over mass, using the two constants here,
// which must match the fixture data. Random choices are covered by trying many seeds and
// collecting the outcomes in sets.
constexpr float kBonusMass = 0.5f;   // BonusPoints10.json
constexpr float kLaunchUnit = 0.5f;  // launchSpeed in BonusField.json

// Stands in for the frog: notes when a bonus object first touches it.
class TouchProbe : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TouchProbe";
    // Keeps only the first touch by an object whose tag starts with Bonus; rfind from position 0
    // is a plain prefix test.
    void onCollision(engine::Collider2D& other) override {
        if (!firstTouch && other.object().tag().rfind("Bonus", 0) == 0) firstTouch = world().time();
    }
    std::optional<double> firstTouch;
};

class BonusPointsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The component types must be registered and the library attached before the load, since
        // the scene text names its components and templates.
        bonus_test::registerForScenes();
        library.attach(world);
        world.loadSceneNow("BonusField");
        spawner = world.findByPath("Points")->getComponent<ExtraPointsManager>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use spawner
        // without checking it again.
        ASSERT_NE(spawner, nullptr);
        // Play is switched on before the first frame, so that frame already counts and the clock
        // reads 1/64 s afterwards.
        world.setPlaying(true);
        world.frame(kFrame);  // start steps
    }

    // Makes the spawner launch in the next frame; returns the copy.
    engine::SceneObject* spawnNow() {
        // A clock equal to the wait does not spawn yet, but the next frame adds its 1/64 s first
        // and so passes it.
        spawner->spnTimer = spawner->randomNxtSpawn;
        world.frame(kFrame);
        return spawner->thisBnsObject.get();
    }
    // Runs until the next physics step has been taken.
    void runOnePhysicsStep() {
        // Physics keeps its own fixed step, so this watches the step counter and does not assume
        // that one frame contains one step.
        const auto steps = world.physicsStepCount();
        while (world.physicsStepCount() == steps) world.frame(kFrame);
    }
    // Velocity change of one force acting for one physics step on a points object.
    static engine::Vec2 kick(engine::Vec2 force) {
        // Change of velocity is force times step over mass; at mass 0.5 a force of 1 adds twice
        // the step length in units per second.
        const float k = engine::World::kPhysicsStep / kBonusMass;
        return {force.x * k, force.y * k};
    }

    // Declared before the world so that it is destroyed after it and outlives the world it is
    // attached to.
    engine::AssetLibrary library{bonus_test::kFixtureRoot, {}};
    engine::World world;
    ExtraPointsManager* spawner = nullptr;
};

TEST_F(BonusPointsTest, EditorFieldsLoadByName) {
    EXPECT_EQ(spawner->spnPosition.get(), world.findByPath("PointsSpawn"));
    EXPECT_FLOAT_EQ(spawner->launchSpeed, kLaunchUnit);
    EXPECT_EQ(spawner->Prf_ExtraPoints50.name, "BonusPoints50");
    auto* ins = world.findByPath("Flies")->getComponent<lilyhop::InsManager>();
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->Prf_Fly.name, "Fly");
    EXPECT_EQ(ins->target3.get(), world.findByPath("Slots/Slot3"));
    auto* ladies = world.findByPath("LadyFrogs")->getComponent<lilyhop::LadyFrogManager>();
    ASSERT_NE(ladies, nullptr);
    EXPECT_EQ(ladies->ladyFrogs.size(), 2u);
    // No points object has been launched yet, so the controller is checked through its registered
    // type, by the names that scene data and delayed calls would use.
    const auto* type = engine::componentRegistry().find("PointsBonusObjectController");
    ASSERT_NE(type, nullptr);
    for (const char* f : {"ring", "ringEffect", "isPower"})
        EXPECT_NE(type->findField(f), nullptr) << f;
    for (const char* m : {"LaunchObject", "Disappear"})
        EXPECT_NE(type->findMethod(m), nullptr) << m;
    EXPECT_NE(engine::componentRegistry().find("BnsCollidMgr")->findMethod("CollTnOn"), nullptr);
}

TEST_F(BonusPointsTest, FirstWaitIsSixteenOrSeventeenAndAClockEqualToTheWaitDoesNotSpawn) {
    EXPECT_TRUE(spawner->randomNxtSpawn == 16 || spawner->randomNxtSpawn == 17);
    // The drawn wait may be 16 or 17, so it is pinned to 16 to make the frame count below exact.
    spawner->randomNxtSpawn = 16;
    // After the first frame the clock reads 1/64 s; 1023 more make exactly 16 s.
    for (int i = 0; i < 1023; ++i) world.frame(kFrame);
    EXPECT_EQ(spawner->spnTimer, 16);
    EXPECT_FALSE(spawner->thisBnsObject);
    world.frame(kFrame);
    EXPECT_TRUE(spawner->thisBnsObject);
    EXPECT_EQ(spawner->spnTimer, 0);
    // The wait after a spawn is drawn anew from a longer range than the first one.
    EXPECT_TRUE(spawner->randomNxtSpawn >= 22 && spawner->randomNxtSpawn <= 24);
}

TEST_F(BonusPointsTest, LaterWaitsAreTwentyTwoToTwentyFourSeconds) {
    world.session().random().seed(2);
    std::set<float> waits;
    for (int i = 0; i < 60; ++i) {
        spawnNow();
        waits.insert(spawner->randomNxtSpawn);
    }
    // Comparing whole sets proves both that no other wait turns up and that each of the three
    // does; the waits are whole numbers, so exact float comparison works.
    EXPECT_EQ(waits, (std::set<float>{22, 23, 24}));
}

TEST_F(BonusPointsTest, ClockHoldsWhilePlayIsStopped) {
    runFor(world, 5);
    const float held = spawner->spnTimer;
    world.setPlaying(false);
    spawner->randomNxtSpawn = 0;  // would spawn at once if the clock were looked at
    runFor(world, 30);
    EXPECT_EQ(spawner->spnTimer, held);
    EXPECT_FALSE(spawner->thisBnsObject);
    world.setPlaying(true);
    // The clock held about 5 s while the wait is now 0, so the first frame of play spawns.
    world.frame(kFrame);
    EXPECT_TRUE(spawner->thisBnsObject);
}

TEST_F(BonusPointsTest, CopiesEachKindAtTheSpawnPointAndLaunchesItDiagonally) {
    std::set<int> kinds, directions;
    // Reseeding on each pass makes every copy repeatable by its seed, and 40 seeds are enough to
    // meet all five kinds and four directions.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        world.session().random().seed(seed);
        engine::SceneObject* copy = spawnNow();
        ASSERT_NE(copy, nullptr);
        const int kind = spawner->randomObject;
        const int dir = spawner->randomLanchDirection;
        kinds.insert(kind);
        directions.insert(dir);
        // Kind 0 carries the tag Bonus10 and kind 4 the tag Bonus50.
        EXPECT_EQ(copy->tag(), "Bonus" + std::to_string(10 * (kind + 1)));
        EXPECT_FLOAT_EQ(copy->position().x, 1);
        EXPECT_FLOAT_EQ(copy->position().y, -2);
        EXPECT_FLOAT_EQ(copy->position().z, 88);
        EXPECT_EQ(spawner->rb.get(), copy->getComponent<engine::Rigidbody2D>());
        runOnePhysicsStep();
        const engine::Vec2 v = spawner->rb->velocity();
        // With a launch unit of 0.5 each force component is 1 in size, so the expected speed on
        // each axis is twice the physics step.
        const engine::Vec2 want = kick(ExtraPointsManager::launchForce(dir, kLaunchUnit));
        EXPECT_NEAR(v.x, want.x, 1e-5) << "direction " << dir;
        EXPECT_NEAR(v.y, want.y, 1e-5) << "direction " << dir;
        // Only that one step: the drift stays as it is.
        runOnePhysicsStep();
        EXPECT_NEAR(spawner->rb->velocity().x, want.x, 1e-5);
        world.destroy(copy);
    }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_EQ(directions.size(), 4u);
    // The directions in order are up left, up right, down left and down right; a unit of 0.25
    // gives components of 0.5.
    const engine::Vec2 table[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};  // times 2L
    for (int d = 0; d < 4; ++d) {
        EXPECT_FLOAT_EQ(ExtraPointsManager::launchForce(d, 0.25f).x, table[d].x * 0.5f) << d;
        EXPECT_FLOAT_EQ(ExtraPointsManager::launchForce(d, 0.25f).y, table[d].y * 0.5f) << d;
    }
}

TEST_F(BonusPointsTest, LaunchedTouchableFromOneSecondPushedUpAtTwoFadingAtTenGoneAtEleven) {
    // A solid stand-in for the frog, wide enough to cover the object's first second of drift.
    engine::SceneObject* frog = world.createObject("Frog");
    frog->setTag("Player");
    frog->setPosition({1, -2, 0});
    // A kinematic body is not pushed away by the contact, so the probe stays over the drifting
    // object.
    frog->addComponent<engine::Rigidbody2D>()->bodyType = "kinematic";
    // Centred on the spawn point, the box covers x from -0.5 to 2.5 and y from -3.5 to -0.5, so
    // contact can start as soon as the circle is enabled.
    frog->addComponent<engine::BoxCollider2D>()->size = {3, 3};
    auto* probe = frog->addComponent<TouchProbe>();

    world.session().random().seed(9);
    engine::SceneObject* copy = spawnNow();
    ASSERT_NE(copy, nullptr);
    // The raw pointer dangles once the object removes itself, while this reference then tests
    // false.
    const engine::ObjectRef points = copy;
    const double t0 = world.time() + kFrame;  // its start step runs in the next frame
    auto* circle = copy->getComponent<engine::CircleCollider2D>();
    auto* body = copy->getComponent<engine::Rigidbody2D>();
    auto* image = copy->getComponent<engine::ImageWidget>();
    engine::SceneObject* ring = copy->findChild("Ring");

    // Launched at once, untouchable for the first second.
    runUntil(world, t0 + 0.1);
    // Squaring accepts a launch to either side, since the direction is random.
    EXPECT_GT(body->velocity().x * body->velocity().x, 0);
    runUntil(world, t0 + 0.98);
    EXPECT_FALSE(circle->enabled());
    // Being disabled must also mean having no physics fixture, or the frog could still touch it.
    EXPECT_EQ(circle->fixture(), nullptr);
    EXPECT_FALSE(probe->firstTouch);
    runUntil(world, t0 + 1.1);
    EXPECT_TRUE(circle->enabled());
    ASSERT_TRUE(probe->firstTouch);
    EXPECT_GE(*probe->firstTouch, t0 + 1 - 1e-6);
    EXPECT_LE(*probe->firstTouch, t0 + 1 + 2 * engine::World::kPhysicsStep);

    // The ring eases out through 20 turns about y in 8 s.
    runUntil(world, t0 + 4);
    // Twenty turns are 7200 degrees; half way through, the easing gives 1 - 0.5^3 = 0.875, so
    // about 6300. The angle is not wrapped to 360.
    EXPECT_NEAR(ring->localEuler().y, 7200 * 0.875, 40);  // easeOutCubic at half time
    runUntil(world, t0 + 8.1);
    EXPECT_FLOAT_EQ(ring->localEuler().y, 7200);

    // Fades over the 11th second, then is removed.
    runUntil(world, t0 + 9.98);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    runUntil(world, t0 + 10.5);
    // Half a second into the one second fade the alpha is near one half.
    EXPECT_NEAR(image->color().a, 0.5, 0.03);
    runUntil(world, t0 + 10.98);
    EXPECT_TRUE(points);
    runUntil(world, t0 + 11 + kFrame);
    EXPECT_FALSE(points);
}

TEST_F(BonusPointsTest, SecondLaunchAtTwoSecondsAddsAnUpwardPush) {
    std::set<int> directions;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        world.session().random().seed(seed);
        engine::SceneObject* copy = spawnNow();
        ASSERT_NE(copy, nullptr);
        auto* ctrl = copy->getComponent<PointsBonusObjectController>();
        auto* body = copy->getComponent<engine::Rigidbody2D>();
        const double t0 = world.time() + kFrame;
        // The two readings at 1.95 and 2.05 s bracket the second launch, so their difference is
        // that push alone, without the first launch's drift.
        runUntil(world, t0 + 1.95);
        const engine::Vec2 before = body->velocity();
        runUntil(world, t0 + 2.05);
        const int dir = ctrl->randomLaunchDirection;
        directions.insert(dir);
        const engine::Vec2 want = kick(PointsBonusObjectController::secondLaunchForce(dir));
        // These forces are over a hundred times smaller than the first launch's, hence the tighter
        // tolerance.
        EXPECT_NEAR(body->velocity().x - before.x, want.x, 1e-6) << "direction " << dir;
        EXPECT_NEAR(body->velocity().y - before.y, want.y, 1e-6) << "direction " << dir;
        world.destroy(copy);
    }
    EXPECT_EQ(directions.size(), 4u);
    // All four push up equally; the first two lean sideways by the same amount, the last two by
    // less than half of it.
    const engine::Vec2 table[] = {
        {-0.00875f, 0.00875f}, {0.00875f, 0.00875f}, {-0.00375f, 0.00875f}, {0.00375f, 0.00875f}};
    for (int d = 0; d < 4; ++d) {
        EXPECT_FLOAT_EQ(PointsBonusObjectController::secondLaunchForce(d).x, table[d].x) << d;
        EXPECT_FLOAT_EQ(PointsBonusObjectController::secondLaunchForce(d).y, table[d].y) << d;
    }
}

TEST(BonusPointsRingTest, RingEffectSwellsAndFadesTwiceASecond) {
    struct Case {
        bool isPower;
        float fullScale;
    };
    for (Case c : {Case{false, 4}, Case{true, 2}}) {
        engine::World world;
        engine::SceneObject* points = world.createObject("Points");
        engine::SceneObject* effect = world.createObject("RingEffect", points);
        auto* image = effect->addComponent<engine::ImageWidget>();
        auto* ctrl = points->addComponent<PointsBonusObjectController>();
        ctrl->ringEffect = effect;
        ctrl->isPower = c.isPower;
        world.frame(kFrame);  // start step
        const double t0 = world.time();
        // The scale grows from 1, so half way it is 2.5 for an ordinary object and 1.5 for a power
        // one.
        const float half = 1 + (c.fullScale - 1) / 2;
        for (double at : {0.25, 0.75, 3.25}) {  // the middle of three different pulses
            runUntil(world, t0 + at);
            EXPECT_NEAR(effect->localScale().x, half, 0.1) << c.isPower << " at " << at;
            EXPECT_NEAR(effect->localScale().y, half, 0.1) << c.isPower << " at " << at;
            EXPECT_NEAR(image->color().a, 0.5, 0.05) << c.isPower << " at " << at;
        }
        // Nothing else on the object: no ring, no body; the chain still runs to the end.
        runUntil(world, t0 + 11.1);
        // The object is gone by 11.1 s, which shows that the timed chain needs neither a ring nor
        // a body to finish.
        EXPECT_EQ(world.findByPath("Points"), nullptr);
    }
}

}  // namespace
