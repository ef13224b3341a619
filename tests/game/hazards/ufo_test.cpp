// UFOmovement: the wait before it moves, flights of the drawn length, the
// hover 0.1 s after each flight, at most four flights, the leaving and its
// single removal, and the weapon cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/hazards/UFOmovement.h"
#include "tank_machine_kit.h"

using namespace machine_test;
using lilyhop::UFOmovement;

namespace {

// A saucer with its weapon, running sound and eight attack positions, each
// a separate object of `world`.
struct Saucer {
    // Plain pointers into the world, which owns the objects. They must not be used once the saucer
    // is gone, so tests that run that far hold an ObjectRef and ask it first.
    engine::SceneObject* object;
    UFOmovement* ufo;
    engine::SceneObject* weapon;
    engine::SceneObject* hum;
};
// Runs no frame, so callers can still change the references before the start step reads them.
Saucer makeSaucer(engine::World& world, TemplateKit& kit, float minTime, float maxTime,
                  float delay) {
    Saucer s;
    s.object = world.createObject("Saucer");
    s.object->setPosition({0, 6, 40});
    s.weapon = world.createObject("Beam");
    s.hum = world.createObject("Hum");
    UFOmovement* u = s.ufo = s.object->addComponent<UFOmovement>();
    // The component has eight separate fields; an array of their addresses lets one loop fill them
    // in order.
    engine::ObjectRef* slots[8] = {&u->attackPosition0, &u->attackPosition1, &u->attackPosition2,
                                   &u->attackPosition3, &u->attackPosition4, &u->attackPosition5,
                                   &u->attackPosition6, &u->attackPosition7};
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject* p = world.createObject("Attack" + std::to_string(i));
        // The x values run from -3.5 to 3.5 in steps of 1, so they are all different and none is
        // the saucer's starting x of 0. A first flight therefore always shows as a change of x.
        p->setPosition({-3.5f + i, 1.0f + 0.25f * i, 40});
        *slots[i] = p;
    }
    u->minimumTime = minTime;
    u->maximumTime = maxTime;
    u->startMovingDelay = delay;
    u->weaponObject = s.weapon;
    u->SFX_Object = s.hum;
    u->SFX_UfoRemove = kit.make("UfoGone");
    return s;
}

class UfoTest : public ::testing::Test {
  protected:
    void make(float minTime, float maxTime, float delay = 0.5f) {
        const Saucer s = makeSaucer(world, kit, minTime, maxTime, delay);
        saucer = s.object;
        ufo = s.ufo;
        weapon = s.weapon;
        hum = s.hum;
    }
    // Valid only after a flight has begun: the list is filled in the first frame and the index is
    // drawn for a flight.
    engine::Vec3 targetPosition() const {
        return ufo->attackPostionList[static_cast<std::size_t>(ufo->randomAttackPosition)]
            ->position();
    }

    // Comes before the world so that the templates are destroyed after it.
    TemplateKit kit;
    engine::World world;
    engine::SceneObject* saucer = nullptr;
    engine::SceneObject* weapon = nullptr;
    engine::SceneObject* hum = nullptr;
    UFOmovement* ufo = nullptr;
};

// Equal minimum and maximum leave the flight length no room for chance, so the test can compute
// when the flight must end. Only the target and the hover time are still drawn.
TEST_F(UfoTest, WaitsThenFliesExactlyOneSecondAndHoversFromOnePointOneSeconds) {
    world.session().random().seed(21);
    make(1, 1);
    world.frame(kFrame);
    ASSERT_EQ(ufo->attackPostionList.size(), 8u);
    EXPECT_EQ(ufo->attackPostionList[5].get(), ufo->attackPosition5.get());
    EXPECT_FALSE(weapon->activeSelf());
    EXPECT_FALSE(hum->activeSelf());

    // allowMovement is due 0.5 s after the start step; the flight begins in the next frame.
    const double began = timeWhen(
        world, [&] { return ufo->moveCounter == 1; }, 2);
    // That is 1/64 + 1/2 + 1/64 = 0.53125 s.
    EXPECT_DOUBLE_EQ(began, kFrame + 0.5 + kFrame);
    EXPECT_TRUE(hum->activeSelf());
    EXPECT_FLOAT_EQ(ufo->randomSpeed, 1);
    const engine::Vec3 target = targetPosition();

    // One frame before the end, so the next frame alone has to bring the saucer onto its target.
    hazard_test::runUntil(world, began + 1 - kFrame);
    EXPECT_GT(std::abs(saucer->position().x - target.x) + std::abs(saucer->position().y - target.y),
              1e-3)
        << "still on the way";
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(saucer->position().x, target.x);
    EXPECT_FLOAT_EQ(saucer->position().y, target.y);
    EXPECT_FLOAT_EQ(saucer->position().z, target.z);
    // The flight's tween has ended and the hover's has not begun, so the next tween to appear
    // below must be the bob.
    EXPECT_EQ(engine::tweenCount(*saucer), 0);

    // The bob is the only tween while hovering.
    const double hover = timeWhen(
        world, [&] { return engine::tweenCount(*saucer) > 0; }, 1);
    // 0.1 s is not a whole number of frames: 1.1 s is 70.4 frames, so the hover starts in the
    // 71st, 1.109375 s after the flight began. The test allows the one frame this rounding can
    // cost.
    EXPECT_GE(hover, began + 1.1 - 1e-9);
    EXPECT_LT(hover, began + 1.1 + kFrame);
    // The same field held the flight length before. By now it has been drawn again as the hover
    // time, from its own range and not from minimumTime and maximumTime.
    const float hoverTime = ufo->randomSpeed;
    EXPECT_GE(hoverTime, 0.1f);
    EXPECT_LE(hoverTime, 2.0f);
    EXPECT_EQ(ufo->moveCounter, 1);
    world.frame(kFrame);
    EXPECT_GT(saucer->position().y, target.y) << "bobs upwards";

    const double next = timeWhen(
        world, [&] { return ufo->moveCounter == 2; }, 3);
    // The hover time is not a whole number of frames either, so the next flight is only pinned to
    // a window of three frames.
    EXPECT_GE(next, began + 1.1 + hoverTime - kFrame);
    EXPECT_LT(next, began + 1.1 + hoverTime + 2 * kFrame);
}

TEST_F(UfoTest, BobStartedAgainWhileItRunsGoesOnUndisturbed) {
    world.session().random().seed(2);
    make(1, 1, 100);  // does not set off by itself in this test
    world.frame(kFrame);
    const double t0 = world.time();
    ufo->StartPingPongEffect();
    // The hover's own move step comes 0.1 s later at the earliest.
    hazard_test::runFor(world, 4 * kFrame);
    // Four frames are 0.0625 s, so the first bob is still running when the second start comes. The
    // count of 1 below shows that no second tween was added.
    ufo->StartPingPongEffect();
    EXPECT_EQ(engine::tweenCount(*saucer), 1);
    world.frame(kFrame);
    // The bob climbs 0.35 in 1.75 s. Five frames after the first start, 0.078125 s, that makes
    // 0.015625.
    const double rise = 0.35 * (world.time() - t0) / 1.75;
    EXPECT_NEAR(saucer->position().y, 6 + rise, 1e-5) << "the first bob, linear, still runs";
}

// Over several seeds and flight lengths: four flights, two leaving sounds,
// and the saucer gone 8 s after the step that started the fourth flight.
TEST(UfoLeaving, AtMostFourFlightsThenDestroyedEightSecondsAfterTheFirstLeaving) {
    TemplateKit kit;
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::World world;
        world.session().random().seed(seed);
        const Saucer s = makeSaucer(world, kit, 0.2f, 1.5f, 0.25f);
        engine::ObjectRef alive(s.object);
        double fourth = -1, lastFlightEnd = -1;
        int most = 0;
        bool flightsOver = false;
        float xAfterFlights = 0;
        // Three rounds of at most 1.5 s flight, 0.1 s pause and 2 s hover, then the 8 s of
        // leaving, take about 19 s. If the saucer stays, the limit ends the loop and the null
        // check below fails.
        while (alive.get() && world.time() < 60) {
            const int before = s.ufo->moveCounter;
            world.frame(kFrame);
            // The frame just run may have removed the saucer, and s.ufo and s.object with it, so
            // nothing below may read them then.
            if (!alive.get()) break;
            most = std::max(most, s.ufo->moveCounter);
            if (before == 3 && s.ufo->moveCounter == 4) {
                fourth = world.time();
                // Must be read in this very frame: randomSpeed is the length of the fourth flight
                // now and is overwritten by the hover time later.
                lastFlightEnd = fourth + s.ufo->randomSpeed;
            }
            if (fourth > 0 && world.time() >= lastFlightEnd + kFrame) {
                // Taken once, in the first frame after the last flight has landed, and held
                // against the later frames.
                if (!flightsOver) xAfterFlights = s.object->position().x;
                flightsOver = true;
                // Only the rise and the bob move it now, both straight up.
                EXPECT_FLOAT_EQ(s.object->position().x, xAfterFlights);
            }
        }
        EXPECT_EQ(most, 4);
        ASSERT_GT(fourth, 0);
        EXPECT_EQ(alive.get(), nullptr);
        // The loop ended with the frame that removed the saucer, so the world time is the time of
        // removal.
        EXPECT_GE(world.time(), fourth + 8 - 1e-9);
        EXPECT_LT(world.time(), fourth + 8 + kFrame);
        EXPECT_EQ(countNamed(world, "UfoGone"), 2) << "the last hover leaves once more";
    }
}

// Were an empty position not counted as a flight, moveCounter would never reach its limit and the
// saucer would stay for good.
TEST_F(UfoTest, MissingAttackPositionsStillCountAsFlightsSoItLeaves) {
    world.session().random().seed(4);
    make(0.5f, 0.5f, 0);
    for (engine::ObjectRef* r :
         {&ufo->attackPosition0, &ufo->attackPosition1, &ufo->attackPosition2,
          &ufo->attackPosition3, &ufo->attackPosition4, &ufo->attackPosition5,
          &ufo->attackPosition6, &ufo->attackPosition7}) {
        *r = engine::ObjectRef();
    }
    engine::ObjectRef alive(saucer);
    double lastX = saucer->position().x;
    EXPECT_TRUE(hazard_test::runWhile(
        world,
        [&] {
            // Remembers the x of the last frame in which the saucer existed, since it cannot be
            // asked after its removal. Only x is checked, because the bob and the leaving still
            // change y.
            if (engine::SceneObject* o = alive.get()) lastX = o->position().x;
            return alive.get() != nullptr;
        },
        30));
    EXPECT_FLOAT_EQ(lastX, 0) << "no flight had a target";
    EXPECT_EQ(countNamed(world, "UfoGone"), 2);
}

TEST(UfoWeapon, TogglesEveryTwoOrThreeSecondsFromTwoOrThreeAfterMovingUntilGone) {
    TemplateKit kit;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::World world;
        world.session().random().seed(seed);
        // Slow flights, so the cycle runs for a while and on through the leaving.
        const Saucer s = makeSaucer(world, kit, 5, 5, 1);
        engine::ObjectRef alive(s.object);
        std::vector<double> toggles;
        // A new object is active, so starting from true makes the switch-off in the start step the
        // first toggle recorded.
        bool on = true;
        double soundOn = -1;
        while (alive.get() && world.time() < 60) {
            world.frame(kFrame);
            if (soundOn < 0 && s.hum->activeSelf()) soundOn = world.time();
            if (s.weapon->activeSelf() != on) {
                on = s.weapon->activeSelf();
                toggles.push_back(world.time());
            }
        }
        // Even the slowest cycle gets there. The fourth flight starts no sooner than about 16.6 s,
        // so the saucer is gone no sooner than 24.6 s. With the switch-off at the start, the first
        // switch-on by about 4 s and then one toggle every 3 s, that makes eight.
        ASSERT_GE(toggles.size(), 8u);
        EXPECT_DOUBLE_EQ(toggles[0], kFrame) << "switched off by the start step";
        // One frame before the first flight is counted: the sound starts when movement is allowed,
        // the flight in the frame after.
        EXPECT_DOUBLE_EQ(soundOn, kFrame + 1) << "running sound on when it begins to move";
        const double firstOn = toggles[1] - soundOn;
        EXPECT_TRUE(firstOn == 2 || firstOn == 3) << firstOn;
        for (std::size_t i = 2; i < toggles.size(); ++i) {
            const double gap = toggles[i] - toggles[i - 1];
            EXPECT_TRUE(gap == 2 || gap == 3) << "toggle " << i << ": " << gap;
        }
        // Gaps are at most 3 s, so an older last toggle would mean that the cycle had stopped
        // while the saucer was still there.
        EXPECT_GT(toggles.back(), world.time() - 3 - 1e-9) << "runs until the saucer is gone";
    }
}

}  // namespace
