// When tweens start, how long they run, how they loop and how they end.
#include <gtest/gtest.h>

#include "tween_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

using TimingTest = TweenTest;

TEST_F(TimingTest, DefaultsAreOneSecondNoDelayEaseOutExpoNoLoop) {
    SceneObject* o = make();
    moveTo(*o, {.x = 10});
    EXPECT_EQ(tweenCount(*o), 1);
    run(0.5);
    EXPECT_NEAR(o->position().x, 10 * ease(Ease::easeOutExpo, 0.5f), 1e-4f);  // 9.6875
    run(0.5 - kExactDt);
    EXPECT_LT(o->position().x, 10);
    EXPECT_EQ(tweenCount(*o), 1);
    run(kExactDt);
    EXPECT_EQ(o->position().x, 10);
    EXPECT_EQ(tweenCount(*o), 0);
    run(1);  // no loop: stays
    EXPECT_EQ(o->position().x, 10);
}

TEST_F(TimingTest, StartValuesAreReadWhenTheDelayEnds) {
    SceneObject* o = make();
    TweenArgs to = linear(1);
    to.delay = 1;
    moveTo(*o, {.x = 10}, to);
    TweenArgs by = linear(1);
    by.delay = 1;
    moveBy(*o, {.y = 2}, by);
    run(0.5);
    EXPECT_EQ(o->position(), (Vec3{0, 0, 0}));  // waiting: nothing written
    o->setPosition({4, 1, 0});                  // moved by game code while waiting
    run(1);                                     // 0.5 s into both tweens
    EXPECT_NEAR(o->position().x, 7, 1e-4f);     // from 4, not from 0
    EXPECT_NEAR(o->position().y, 2, 1e-4f);     // 1 + 2 * 0.5
    run(0.5);
    EXPECT_EQ(o->position(), (Vec3{10, 3, 0}));
}

TEST_F(TimingTest, ZeroDurationWithoutDelayTakesEffectWithinTheCall) {
    SceneObject* o = make();
    scaleTo(*o, xy(2, 3), {.time = 0});
    EXPECT_EQ(o->localScale(), (Vec3{2, 3, 1}));
    moveBy(*o, {.x = 1}, {.time = 0});
    EXPECT_EQ(o->position().x, 1);
    EXPECT_EQ(tweenCount(*o), 0);
}

TEST_F(TimingTest, ZeroDurationChainWithDelaysAppliesEachInItsFrame) {
    // Issued together, like a stage pattern: each reads the scale at its own start.
    const float dt = 1.0f / 600;  // the arcade frame rate
    SceneObject* o = make();
    for (auto [factor, delay] : {std::pair{0.75f, 0.0f}, {0.5f, 2.0f}, {0.0f, 4.0f}})
        scaleBy(*o, xy(factor, factor), {.time = 0, .delay = delay});
    EXPECT_EQ(o->localScale().x, 0.75f);
    EXPECT_EQ(tweenCount(*o), 2);

    auto frameWhenScaleBecomes = [&](float value) {
        for (int frame = 1; frame <= 3000; ++frame) {
            world.frame(dt);
            if (o->localScale().x == value) return world.time();
        }
        return -1.0;
    };
    double t1 = frameWhenScaleBecomes(0.375f);
    EXPECT_NEAR(t1, 2.0, dt / 2);  // the frame in which 2 s is reached
    EXPECT_EQ(o->localScale(), (Vec3{0.375f, 0.375f, 1}));
    double t2 = frameWhenScaleBecomes(0.0f);
    EXPECT_NEAR(t2, 4.0, dt / 2);
    EXPECT_EQ(o->localScale(), (Vec3{0, 0, 1}));
    EXPECT_EQ(tweenCount(*o), 0);
}

TEST_F(TimingTest, SpeedSetsTheDurationFromTheDistanceAtStart) {
    SceneObject* o = make();
    o->setPosition({1, 0, 0});
    TweenArgs args = linear(100);  // speed wins over time
    args.speed = 2;
    args.delay = 0.5;
    moveTo(*o, {.x = 5}, args);
    run(0.25);
    o->setPosition({2, 0, 0});  // distance at start is 3: 1.5 s
    run(0.25 + 0.75);
    EXPECT_NEAR(o->position().x, 3.5, 1e-4f);
    run(0.75);
    EXPECT_EQ(o->position().x, 5);
    EXPECT_EQ(tweenCount(*o), 0);

    // Degrees per second for rotations: a quarter turn at 90 deg/s takes 1 s.
    TweenArgs spin = linear(1);
    spin.speed = 90;
    rotateBy(*o, {.z = 0.25f}, spin);
    run(0.5);
    EXPECT_NEAR(o->localEuler().z, 45, 1e-3f);

    // Distance 0: done at once.
    SceneObject* still = make("Still");
    TweenArgs none;
    none.speed = 3;
    moveTo(*still, {.x = 0, .y = 0}, none);
    EXPECT_EQ(tweenCount(*still), 0);
}

TEST_F(TimingTest, PingPongGoesThereAndBack) {
    SceneObject* o = make();
    TweenArgs args = linear(1);
    args.loop = Loop::pingPong;
    moveTo(*o, {.x = 10}, args);
    const float expected[] = {5, 10, 5, 0, 5, 10};  // at 0.5, 1.0, ... 3.0 cycles
    for (int i = 0; i < 6; ++i) {
        run(0.5);
        EXPECT_NEAR(o->position().x, expected[i], 1e-4f) << "at " << 0.5 * (i + 1) << " cycles";
    }
    EXPECT_EQ(tweenCount(*o), 1);
}

TEST_F(TimingTest, LoopRestartsFromTheStartValueUntilStopped) {
    SceneObject* o = make();
    TweenArgs args = linear(1);
    args.loop = Loop::loop;
    moveBy(*o, {.x = 4}, args);
    run(0.5);
    EXPECT_NEAR(o->position().x, 2, 1e-4f);
    run(0.75);
    EXPECT_NEAR(o->position().x, 1, 1e-4f);  // 1.25 cycles: back near the start
    run(10);
    EXPECT_NEAR(o->position().x, 1, 1e-4f);  // no drift over many cycles
    EXPECT_EQ(tweenCount(*o), 1);
    stopTweens(*o);
    EXPECT_EQ(tweenCount(*o), 0);
    run(0.5);
    EXPECT_NEAR(o->position().x, 1, 1e-4f);  // stays where it was stopped
}

TEST_F(TimingTest, EveryCurveEndsOnTheExactTarget) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(easeName(e));
        SceneObject* o = make();
        o->setPosition({0.1f, 0.3f, 0});
        o->setLocalEuler({0, 0, 350});
        TweenArgs args;
        args.time = 0.7f;
        args.ease = e;
        moveTo(*o, {.x = 0.7f}, args);
        scaleBy(*o, xy(1.3f, 0.9f), args);
        rotateTo(*o, {.z = 20}, args);  // the short way, through 360
        SceneObject* p = make();
        p->setPosition({0.1f, 0.3f, 0});
        moveBy(*p, {.y = 1.37f}, args);
        run(0.7, 1.0f / 60);
        run(0.1, 1.0f / 60);
        // The punch comes back to the start; every other curve ends on the target.
        bool back = e == Ease::punch;
        EXPECT_EQ(o->position().x, back ? 0.1f : 0.7f);
        EXPECT_EQ(p->position().y, back ? 0.3f : 0.3f + 1.37f);
        EXPECT_EQ(o->localScale().x, back ? 1.0f : 1.3f);
        EXPECT_EQ(o->localScale().y, back ? 1.0f : 0.9f);
        EXPECT_EQ(o->localEuler().z, back ? 350.0f : 20.0f);
        EXPECT_EQ(tweenCount(*o), 0);
        world.destroy(o);
        world.destroy(p);
    }
}

TEST_F(TimingTest, TimeScaleZeroFreezesTweensAndDelays) {
    SceneObject* mover = make("Mover");
    SceneObject* shaker = make("Shaker");
    moveTo(*mover, {.x = 10}, linear(1));
    TweenArgs later = linear(0);
    later.delay = 0.5;
    scaleTo(*mover, xy(3, 3), later);
    shakePosition(*shaker, xy(1, 1), linear(1));
    run(0.25);
    Vec3 moverAt = mover->position(), shakerAt = shaker->position();

    world.setTimeScale(0);
    run(5);
    EXPECT_EQ(mover->position(), moverAt);
    EXPECT_EQ(shaker->position(), shakerAt);  // no jitter while frozen
    EXPECT_EQ(mover->localScale().x, 1);      // the delay does not run out
    EXPECT_EQ(tweenCount(*mover), 2);

    world.setTimeScale(0.5f);
    run(0.5);  // 0.25 s of scaled time
    EXPECT_NEAR(mover->position().x, 5, 1e-4f);
    EXPECT_EQ(mover->localScale().x, 3);
}

}  // namespace
