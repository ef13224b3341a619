// The wandering light, the burst, fitting a sprite to the view and the
// physics shuttle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "effects_test_kit.h"
#include "engine/base/random.h"
#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/effects/BG_LightManager.h"
#include "game/effects/ExplosionObject.h"
#include "game/effects/PingPongMve.h"
#include "game/effects/SprtResize.h"

namespace lilyhop {
namespace {

using effectstest::countNamed;
using effectstest::kDt;
using effectstest::runFor;

// Small worlds are stepped frame by frame here, and the tests compare the positions, scales and
// velocities that result with values worked out by hand. Where a component draws at random, the
// session's generator is seeded and the checks are on ranges, whole steps and variety, not on
// exact draws. Component fields are filled in before the first frame, as the components read them
// once they run. The sprite fitting differs: it is called directly through Resize and needs no
// frames.
TEST(WanderingLight, GlidesToADrawnPointRestsAndGoesOn) {
    engine::World world;
    world.session().random().seed(7);
    BG_LightManager* light = world.createObject("Light")->addComponent<BG_LightManager>();
    // Collecting the six separate fields in an array lets the loop fill them; the component is
    // then expected to gather them, in this order, into positions.
    engine::ObjectRef* fields[] = {&light->position0, &light->position1, &light->position2,
                                   &light->position3, &light->position4, &light->position5};
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject* p = world.createObject("P" + std::to_string(i));
        // Both coordinates identify the point: P3 lies at (3, 30), so landing on a wrong point
        // shows up in x as well as in y.
        p->setPosition({static_cast<float>(i), static_cast<float>(10 * i), 0});
        *fields[i] = p;
    }
    world.frame(kDt);
    ASSERT_EQ(light->positions.size(), 6u);
    EXPECT_EQ(light->positions[3].get()->name(), "P3");

    // Each glide lands on its drawn point; the rest after it lasts 0..3
    // whole seconds (the next glide starts in the frame after moveAgain).
    engine::SceneObject& lamp = light->object();
    std::set<int> visited, rests;
    for (int glide = 0; glide < 12; ++glide) {
        // The target and duration are copied while the glide is running, because later draws
        // overwrite these fields.
        const int index = light->randomMovementPosition;
        const float seconds = light->randomMovementTimer;
        ASSERT_TRUE(index >= 0 && index <= 5) << index;
        ASSERT_TRUE(seconds >= 3 && seconds <= 7 && seconds == std::floor(seconds)) << seconds;
        visited.insert(index);
        runFor(world, seconds);
        EXPECT_NEAR(lamp.position().x, index, 1e-4);
        EXPECT_NEAR(lamp.position().y, 10 * index, 1e-3);
        EXPECT_EQ(engine::tweenCount(lamp), 0);

        // A rest ends when a new tween appears on the lamp. The 4 second cap lies above the
        // longest rest of 3, so the wait ends even if no glide follows.
        const double restStart = world.time();
        while (engine::tweenCount(lamp) == 0 && world.time() - restStart < 4) world.frame(kDt);
        // One frame is taken off for the late start: a rest of 2 s is seen to end at 2.01, and a
        // rest of 0 after one frame.
        const double rest = world.time() - restStart - kDt;
        EXPECT_NEAR(rest, std::round(rest), 1e-3);
        EXPECT_LE(rest, 3.001);
        rests.insert(static_cast<int>(std::round(rest)));
    }
    // Twelve glides must show at least two rest lengths and three targets, so a draw stuck on one
    // value fails.
    EXPECT_GE(rests.size(), 2u);
    EXPECT_GE(visited.size(), 3u);
}

class BurstTest : public ::testing::Test {
  protected:
    // The burst is returned before any frame has run, so it has not spawned anything yet. It sits
    // at (2, 3), away from the origin, so sparks placed at the origin by mistake would be noticed.
    ExplosionObject* burst(int count) {
        engine::SceneObject* o = world.createObject("Burst");
        o->setPosition({2, 3, 0});
        auto* b = o->addComponent<ExplosionObject>();
        b->particleCount = count;
        b->Prf_ExplosionParticle0 = kit.make("SparkA");
        b->Prf_ExplosionParticle1 = kit.make("SparkB");
        b->SFX_Prf = kit.make("Bang");
        b->minimumMovementSpeed = 2;
        b->maximumMovementSpeed = 4;
        return b;
    }
    // The kit is declared before the world and so destroyed after it, which keeps the templates
    // alive for as long as the world may use them.
    effectstest::AssetKit kit;
    engine::World world;
};

TEST_F(BurstTest, NoParticlesStillPlaysTheSound) {
    burst(0);
    world.frame(kDt);
    EXPECT_EQ(countNamed(world, "Bang"), 1);
    EXPECT_EQ(countNamed(world, "SparkA") + countNamed(world, "SparkB"), 0);
}

TEST_F(BurstTest, ParticlesFlyWholeStepsAndShrinkAway) {
    world.session().random().seed(3);
    burst(40);
    world.frame(kDt);
    std::vector<engine::SceneObject*> sparks;
    // These raw pointers are used until the end of the test, which relies on the sparks shrinking
    // to nothing without being destroyed.
    world.forEachObject([&](engine::SceneObject& o) {
        if (o.name() == "SparkA" || o.name() == "SparkB") sparks.push_back(&o);
    });
    ASSERT_EQ(sparks.size(), 40u);
    EXPECT_GT(countNamed(world, "SparkA"), 0);
    EXPECT_GT(countNamed(world, "SparkB"), 0);
    for (engine::SceneObject* s : sparks) EXPECT_EQ(s->position(), (engine::Vec3{2, 3, 0}));

    // A spark still visible after a second shows that the shrinking takes time and isn't done at
    // once.
    runFor(world, 1.0);
    bool someStillShrinking = false;
    for (engine::SceneObject* s : sparks) someStillShrinking |= s->localScale().x > 0;
    EXPECT_TRUE(someStillShrinking);

    // That distance is about 4.24 units, or 2.12 s at the lowest speed, so 3.5 s in total is
    // enough for every spark.
    runFor(world, 2.5);  // the slowest: 3 x sqrt(2) units at 2 per second
    std::set<std::pair<int, int>> offsets;
    for (engine::SceneObject* s : sparks) {
        // Offsets are measured from the burst's own position. Each axis allows the six whole steps
        // from -3 to 2, so the range is not symmetrical.
        const float dx = s->position().x - 2, dy = s->position().y - 3;
        EXPECT_NEAR(dx, std::round(dx), 1e-4);
        EXPECT_NEAR(dy, std::round(dy), 1e-4);
        EXPECT_GE(dx, -3.0001f);
        EXPECT_LE(dx, 2.0001f);
        EXPECT_GE(dy, -3.0001f);
        EXPECT_LE(dy, 2.0001f);
        // Rounding comes before the cast because a cast truncates: 1.9999 would otherwise count as
        // 1.
        offsets.insert({static_cast<int>(std::round(dx)), static_cast<int>(std::round(dy))});
        EXPECT_FLOAT_EQ(s->localScale().x, 0);
        EXPECT_FLOAT_EQ(s->localScale().y, 0);
    }
    EXPECT_GT(offsets.size(), 5u);
}

class ResizeTest : public ::testing::Test {
  protected:
    effectstest::AssetKit kit;
    engine::World world;
};

TEST_F(ResizeTest, WithoutASpriteRendererTheScaleStays) {
    // The camera is there so that the missing renderer is the only reason for the scale to stay as
    // it was.
    world.createObject("Camera")->addComponent<engine::Camera>();
    engine::SceneObject* o = world.createObject("Backdrop");
    o->setLocalScale({2, 3, 1});
    o->addComponent<SprtResize>()->Resize();
    EXPECT_EQ(o->localScale(), (engine::Vec3{2, 3, 1}));
}

TEST_F(ResizeTest, FillsTheCameraView) {
    world.createObject("Camera")->addComponent<engine::Camera>()->halfHeight = 5;
    engine::SceneObject* o = world.createObject("Backdrop");
    o->setLocalScale({2, 3, 4});
    o->addComponent<engine::SpriteRenderer>()->sprite = kit.sprite("sky", 100, 50);  // 1 x 0.5
    auto* r = o->addComponent<SprtResize>();
    r->Resize();
    // View: 10 tall, 10 x 540 / 960 = 5.625 wide.
    EXPECT_NEAR(o->localScale().x, 5.625f, 1e-5);
    // The sprite is 0.5 units tall, so filling a height of 10 takes a scale of 20; the earlier
    // scale of 3 plays no part.
    EXPECT_NEAR(o->localScale().y, 20, 1e-5);
    EXPECT_FLOAT_EQ(o->localScale().z, 1);

    engine::setScreenSize(world, {1080, 1080});  // a square view
    // The second call starts from an already stretched object and must still give 10 / 1 = 10, so
    // scales don't build up from call to call.
    r->Resize();
    EXPECT_NEAR(o->localScale().x, 10, 1e-5);
}

TEST_F(ResizeTest, WithoutACameraOnlyTheScaleIsReset) {
    engine::SceneObject* o = world.createObject("Backdrop");
    o->setLocalScale({2, 3, 4});
    o->addComponent<engine::SpriteRenderer>()->sprite = kit.sprite("sky", 100, 50);
    o->addComponent<SprtResize>()->Resize();
    EXPECT_EQ(o->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST(Shuttle, PushesOneWayThenTheOtherEveryChange) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Cloud");
    auto* body = o->addComponent<engine::Rigidbody2D>();
    // Without gravity the pushes are the only force, which is why the vertical velocity can be
    // expected to stay 0.
    body->gravityScale = 0;
    body->setMass(2);
    auto* s = o->addComponent<PingPongMve>();
    s->mveVect = 5;
    s->speed = 4;  // 20 N for one 0.02 s step on 2 kg: 0.2 units/s
    s->mveChange = 1;
    s->isMveRgt = true;

    runFor(world, 0.5);
    EXPECT_NEAR(body->velocity().x, 0.2f, 1e-4);
    runFor(world, 1.0);  // turned at 1 s
    // The turn does more than cancel the old motion: an equal push the other way alone would take
    // 0.2 to 0, so the earlier velocity must not carry over.
    EXPECT_NEAR(body->velocity().x, -0.2f, 1e-4);
    runFor(world, 1.0);
    EXPECT_NEAR(body->velocity().x, 0.2f, 1e-4);
    EXPECT_FLOAT_EQ(body->velocity().y, 0);
}

TEST(Shuttle, StartsLeftByDefault) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Cloud");
    auto* body = o->addComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    // A change time of 10 s keeps the first turn far beyond the 0.1 s that is run.
    o->addComponent<PingPongMve>()->mveChange = 10;
    runFor(world, 0.1);
    EXPECT_NEAR(body->velocity().x, -0.02f, 1e-5);  // 1 N x 0.02 s / 1 kg
}

}  // namespace
}  // namespace lilyhop
