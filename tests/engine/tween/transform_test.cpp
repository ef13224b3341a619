// What each tween writes: positions, angles, scales, colours and shakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/random.h"
#include "tween_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

using TransformTest = TweenTest;

// The object sits 1 unit along its parent's local x, so the parent's own angle and scale already
// shift where it starts. The direction of the move turns by the sum of both angles, 90 + 90 giving
// (0, -1), while its length stays 1 under any scale in the table.
TEST_F(TransformTest, MoveByFollowsTheWorldAngleAtStartButNotTheScale) {
    struct Case {
        std::string name;
        float parentAngle, parentScale, ownAngle, ownScale;
        Vec2 expected;  // world displacement for moveBy(0, +1)
    };
    const Case cases[] = {
        {"unturned", 0, 1, 0, 1, {0, 1}},
        {"turned 90", 0, 1, 90, 1, {-1, 0}},
        {"turned 90 and scaled", 0, 1, 90, 3, {-1, 0}},
        {"parent turned 90", 90, 1, 0, 1, {-1, 0}},
        {"parent scaled", 0, 2.5f, 0, 1, {0, 1}},
        {"turned 180 in total", 90, 1, 90, 1, {0, -1}},
        {"turned 30", 0, 1, 30, 1, {-0.5f, 0.8660254f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = make("Parent");
        parent->setPosition({3, 4, 0});
        parent->setLocalEuler({0, 0, c.parentAngle});
        parent->setLocalScale({c.parentScale, c.parentScale, 1});
        SceneObject* o = make("Obj", parent);
        o->setLocalPosition({1, 0, 0});
        o->setLocalEuler({0, 0, c.ownAngle});
        o->setLocalScale({c.ownScale, c.ownScale, 1});
        // Read after every transform is set, because the parent moves it: under the parent scaled
        // by 2.5 the start is x = 3 + 2.5 * 1 = 5.5. Comparing only the difference from here lets
        // all cases share one expectation.
        Vec3 start = o->position();
        moveBy(*o, {.y = 1}, linear(1));
        o->setLocalEuler({0, 0, c.ownAngle + 45});  // turning after the start changes nothing
        run(1);
        EXPECT_NEAR(o->position().x - start.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(o->position().y - start.y, c.expected.y, 1e-5f);
        EXPECT_EQ(o->position().z, start.z);
        world.destroy(parent);
    }
}

TEST_F(TransformTest, MoveToIsWorldByDefaultAndLocalOnRequest) {
    SceneObject* parent = make("Parent");
    parent->setPosition({10, 0, 0});
    parent->setLocalScale({2, 2, 1});
    SceneObject* a = make("A", parent);
    SceneObject* b = make("B", parent);
    // With time 0 the move is written within the call, so no frame has to run before the checks.
    moveTo(*a, {.x = 12, .z = 1}, {.time = 0});
    moveTo(*b, {.x = 12}, {.time = 0, .isLocal = true});
    EXPECT_NEAR(a->position().x, 12, 1e-5f);
    // The parent is at 10 and scaled by 2, so world 12 is local (12 - 10) / 2 = 1.
    EXPECT_NEAR(a->localPosition().x, 1, 1e-5f);
    EXPECT_EQ(b->localPosition().x, 12);
    // The other way round, local 12 is world 10 + 2 * 12 = 34.
    EXPECT_NEAR(b->position().x, 34, 1e-5f);
}

TEST_F(TransformTest, RotateByAddsWholeTurnsToTheAngles) {
    SceneObject* o = make();
    o->setLocalEuler({0, 0, 10});
    // The amount is in turns, not degrees: 0.25 adds 90, from 10 through 55 at half time to 100.
    rotateBy(*o, {.z = 0.25f}, linear(1));
    run(0.5);
    EXPECT_NEAR(o->localEuler().z, 55, 1e-4f);
    run(0.5);
    EXPECT_EQ(o->localEuler().z, 100);
    // Angles are not wrapped into 0 to 360: -1 turn on x gives -360, and 2 turns on z give 100 +
    // 720 = 820.
    rotateBy(*o, {.x = -1, .z = 2}, {.time = 0});
    EXPECT_EQ(o->localEuler(), (Vec3{-360, 0, 820}));
}

TEST_F(TransformTest, RotateToTakesTheShorterWayAndEndsOnTheTarget) {
    SceneObject* parent = make("Parent");
    parent->setLocalEuler({0, 0, 30});
    SceneObject* o = make("Obj", parent);
    o->setLocalEuler({0, 0, 240});      // world 270
    rotateTo(*o, {.z = 0}, linear(1));  // world angles: 270 -> 360 rather than back to 0
    run(0.5);
    EXPECT_NEAR(o->euler().z, 315, 1e-3f);
    run(0.5);
    // The tween climbs towards 360, yet the end must read as the requested 0. Under the parent's
    // 30 degrees that leaves the local angle equivalent to -30, where the next tween begins.
    EXPECT_NEAR(o->euler().z, 0, 1e-5f);

    TweenArgs local = linear(1);
    local.isLocal = true;
    // Going up from -30 to 200 would be 230 degrees, so it goes down 130 instead and is at -30 -
    // 65 = -95 halfway.
    rotateTo(*o, {.z = 200}, local);  // local -30 -> -160 (not +200)
    run(0.5);
    EXPECT_NEAR(o->localEuler().z, -95, 1e-3f);
    run(0.5);
    // The last step writes the angle that was asked for, 200, and not the equivalent -160 the
    // tween was heading to.
    EXPECT_EQ(o->localEuler().z, 200);
}

TEST_F(TransformTest, ScaleByMultipliesTheScaleAtStartOnNamedAxes) {
    SceneObject* o = make();
    o->setLocalScale({2, 4, 5});
    // Targets are 2 * 1.5 = 3 and 4 * 0.5 = 2, so the halfway values are 2.5 and 3. The z axis is
    // not named and must keep its 5.
    scaleBy(*o, {.x = 1.5f, .y = 0.5f}, linear(1));
    run(0.5);
    EXPECT_NEAR(o->localScale().x, 2.5f, 1e-5f);
    EXPECT_NEAR(o->localScale().y, 3.0f, 1e-5f);
    run(0.5);
    EXPECT_EQ(o->localScale(), (Vec3{3, 2, 5}));
    scaleTo(*o, {.z = 1}, {.time = 0});
    EXPECT_EQ(o->localScale(), (Vec3{3, 2, 1}));
}

TEST_F(TransformTest, ShakeJittersWithinADecayingAmplitudeAndEndsAtTheStart) {
    // A fixed seed makes the session's random numbers repeat from run to run, so the check on
    // earlyMax does not depend on luck.
    world.session().random().seed(7);
    SceneObject* o = make();
    const Vec3 start{1, 2, 3};
    o->setPosition(start);
    shakePosition(*o, xy(0.5f, 0.2f), linear(1));
    const float dt = 1.0f / 600;
    float earlyMax = 0;
    // Stops one frame short of the full second; the frame that ends the shake is run and checked
    // separately below.
    for (int frame = 1; frame < 600; ++frame) {
        world.frame(dt);
        float t = frame / 600.0f;
        Vec3 d = o->position() - start;
        // The bound shrinks in a straight line to zero: at frame 300 it is 0.25 on x and 0.1 on y.
        // The small extra allows for rounding.
        ASSERT_LE(std::abs(d.x), 0.5f * (1 - t) + 1e-4f) << "frame " << frame;
        ASSERT_LE(std::abs(d.y), 0.2f * (1 - t) + 1e-4f) << "frame " << frame;
        ASSERT_EQ(d.z, 0);
        // Covers roughly the first 120 frames, where the x bound is still 0.4 or more, leaving
        // room to pass 0.3.
        if (t < 0.2f) earlyMax = std::max(earlyMax, std::abs(d.x));
    }
    EXPECT_GT(earlyMax, 0.3f);  // it does shake (the bounds above show it calming down)
    world.frame(dt);
    EXPECT_EQ(o->position(), start);
    EXPECT_EQ(tweenCount(*o), 0);
}

// Both tweens write the same position for the same second. The shake must take back only its own
// offset; restoring the position it began at would undo the move and leave x at 0.
TEST_F(TransformTest, ShakeOnAMovingObjectEndsWhereTheMoveTakesIt) {
    SceneObject* o = make();
    shakePosition(*o, xy(0.3f, 0.3f), linear(1));
    moveBy(*o, {.x = 2}, linear(1));
    run(1);
    EXPECT_NEAR(o->position().x, 2, 1e-4f);
    EXPECT_NEAR(o->position().y, 0, 1e-4f);
}

TEST_F(TransformTest, ColourTweensFadeEveryColorableFromItsOwnStart) {
    SceneObject* root = make("Root");
    auto* a = root->addComponent<Tint>();
    a->value = {1, 0, 0, 1};
    SceneObject* child = make("Child", root);
    auto* b = child->addComponent<Tint>();
    b->value = {0, 1, 0, 0.5f};
    SceneObject* hidden = make("Hidden", root);
    hidden->setActive(false);
    auto* c = hidden->addComponent<Tint>();
    SceneObject* doomed = make("Doomed", root);
    doomed->addComponent<Tint>();

    // Called on the root, it reaches the children too, and each fades from its own alpha: halfway,
    // 1 has become 0.5 and 0.5 has become 0.25.
    fadeTo(*root, 0, linear(1));
    run(0.5);
    EXPECT_NEAR(a->value.a, 0.5f, 1e-5f);
    EXPECT_NEAR(b->value.a, 0.25f, 1e-5f);
    EXPECT_NEAR(c->value.a, 0.5f, 1e-5f);  // inactive children fade too
    EXPECT_EQ(a->value.r, 1);              // fadeTo leaves the colour
    EXPECT_EQ(b->value.g, 1);
    world.destroy(doomed);  // a target that goes away mid-fade is skipped
    run(0.5);
    EXPECT_EQ(a->value.a, 0);
    EXPECT_EQ(b->value.a, 0);

    colorTo(*child, {0.2f, 0.4f, 0.6f, 0.8f}, linear(1));  // the child only
    run(1);
    EXPECT_EQ(b->value, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(a->value, (Color{1, 0, 0, 0}));
}

}  // namespace

namespace {

// Moves its object a little every frame, like a drift from physics.
class Drifter : public Component {
  public:
    static constexpr const char* kTypeName = "TestDrifter";
    // Adds to the current position instead of writing one of its own, so what a tween wrote is
    // kept as well.
    void update(float dt) override {
        Vec3 p = object().position();
        object().setPosition({p.x + dt, p.y, p.z});
    }
};

TEST_F(TransformTest, AMoveByKeepsEveryOutsideChangeMadeWhileItRuns) {
    SceneObject* o = make();
    o->addComponent<Drifter>();
    TweenArgs args;
    args.time = 1;
    args.ease = Ease::linear;
    moveBy(*o, Axes{.x = 2.0f}, args);
    // Runs half a second past the end of the tween. A moveBy that wrote start plus offset would
    // lose the drift of the first second and end near 2.5. The tolerance is smaller than one frame
    // of drift, 1/64, so even a single lost frame fails.
    run(1.5);
    // 2 from the tween plus 1.5 of drift, which keeps accumulating during the tween.
    EXPECT_NEAR(o->position().x, 3.5f, 0.01f);
}

}  // namespace
