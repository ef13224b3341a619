// Which tweens replace, drop or run beside one another.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tween_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

using ReplacementTest = TweenTest;

// The running tween: x 0 -> 10 over 2 s, linear. 1 s in (x = 5) a second moveTo
// is issued; alone, the first would be at 7.5 half a second later.
constexpr float kAloneAt1_5 = 7.5f;

TEST_F(ReplacementTest, IdenticalTweenIsDroppedAndTheRunningOneGoesOn) {
    SceneObject* o = make();
    moveTo(*o, {.x = 10}, linear(2));
    run(1);
    moveTo(*o, {.x = 10}, linear(2));
    EXPECT_EQ(tweenCount(*o), 1);
    run(0.5);
    EXPECT_NEAR(o->position().x, kAloneAt1_5, 1e-4f);
    run(0.5);
    EXPECT_EQ(o->position().x, 10);
    EXPECT_EQ(tweenCount(*o), 0);
}

TEST_F(ReplacementTest, AnyDifferentParameterReplacesTheRunningTween) {
    struct Variant {
        std::string name;
        std::function<void(Axes&, TweenArgs&)> change;
    };
    const Variant variants[] = {
        {"target", [](Axes& a, TweenArgs&) { a.x = 12; }},
        {"extra axis", [](Axes& a, TweenArgs&) { a.y = 0; }},
        {"time", [](Axes&, TweenArgs& t) { t.time = 4; }},
        {"speed", [](Axes&, TweenArgs& t) { t.speed = 10; }},
        {"ease", [](Axes&, TweenArgs& t) { t.ease = Ease::easeInQuad; }},
        {"loop", [](Axes&, TweenArgs& t) { t.loop = Loop::pingPong; }},
        {"isLocal", [](Axes&, TweenArgs& t) { t.isLocal = true; }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        SceneObject* o = make();
        moveTo(*o, {.x = 10}, linear(2));
        run(1);
        Axes target{.x = 10};
        TweenArgs args = linear(2);
        v.change(target, args);
        moveTo(*o, target, args);
        EXPECT_EQ(tweenCount(*o), 1);  // the first one stopped
        run(0.5);
        EXPECT_NE(o->position().x, kAloneAt1_5);
        world.destroy(o);
    }
}

TEST_F(ReplacementTest, NewTweenStartsFromWhereTheReplacedOneLeftOff) {
    SceneObject* o = make();
    moveTo(*o, {.x = 10}, linear(2));
    run(1);
    moveTo(*o, {.x = -10}, linear(2));
    run(1);
    EXPECT_NEAR(o->position().x, -2.5f, 1e-4f);  // halfway from 5 to -10
    run(1);
    EXPECT_EQ(o->position().x, -10);
}

TEST_F(ReplacementTest, WaitingTweensAreLeftAloneUntilTheyStart) {
    SceneObject* o = make();
    moveTo(*o, {.x = 10}, linear(2));
    TweenArgs later = linear(1);
    later.delay = 1;
    moveTo(*o, {.x = -10}, later);
    run(0.5);
    EXPECT_NEAR(o->position().x, 2.5f, 1e-4f);  // the first runs on while the second waits
    EXPECT_EQ(tweenCount(*o), 2);
    run(0.5);  // the second starts at x = 5 and stops the first
    EXPECT_EQ(tweenCount(*o), 1);
    run(0.5);
    EXPECT_NEAR(o->position().x, -2.5f, 1e-4f);
    run(0.5);
    EXPECT_EQ(o->position().x, -10);

    // A new tween is not dropped for matching one that is still waiting: two
    // identical delayed moveBys both wait; at start the second finds the first
    // running and is dropped then, so the move happens once.
    SceneObject* p = make("P");
    TweenArgs by = linear(1);
    by.delay = 0.5;
    moveBy(*p, {.x = 1}, by);
    moveBy(*p, {.x = 1}, by);
    EXPECT_EQ(tweenCount(*p), 2);
    run(0.5);
    EXPECT_EQ(tweenCount(*p), 1);
    run(1);
    EXPECT_EQ(p->position().x, 1);
}

TEST_F(ReplacementTest, MoveToAndMoveByRunSideBySide) {
    SceneObject* o = make();
    moveTo(*o, {.x = 4}, linear(1));
    moveBy(*o, {.y = 2}, linear(1));
    EXPECT_EQ(tweenCount(*o), 2);
    run(0.5);
    EXPECT_NEAR(o->position().x, 2, 1e-4f);
    EXPECT_NEAR(o->position().y, 1, 1e-4f);
    run(0.5);
    EXPECT_EQ(o->position(), (Vec3{4, 2, 0}));
    EXPECT_EQ(tweenCount(*o), 0);
}

TEST_F(ReplacementTest, KindsAreSeparateButColourAndFadeShareOne) {
    SceneObject* o = make();
    auto* tint = o->addComponent<Tint>();
    moveTo(*o, {.x = 1}, linear(2));
    scaleTo(*o, xy(2, 2), linear(2));
    rotateTo(*o, {.z = 90}, linear(2));
    shakePosition(*o, xy(0.1f, 0.1f), linear(2));
    colorTo(*o, {0, 0, 0, 1}, linear(2));
    EXPECT_EQ(tweenCount(*o), 5);
    run(1);
    fadeTo(*o, 0, linear(1));  // a colour tween: the colorTo stops
    EXPECT_EQ(tweenCount(*o), 5);
    run(1);
    EXPECT_NEAR(tint->value.r, 0.5f, 1e-4f);  // where the colorTo was stopped
    EXPECT_EQ(tint->value.a, 0);
}

}  // namespace
