// RiverObjects and the drift shared with GOctrl: the single push and the
// wrap at the border an object drifts towards.
#include <gtest/gtest.h>

#include "game/hazards/GOctrl.h"
#include "game/hazards/RiverObjects.h"
#include "hazard_world.h"

using namespace hazard_test;
using lilyhop::GOctrl;
using lilyhop::RiverObjects;

namespace {

// Puts one drifting object in a small world, runs frames and reads back its position, its body's
// velocity or its scale. The wrap table uses no body, so a change of place can come only from the
// wrap. The drift table sets the borders 1000 units out, so that the velocity shows the start push
// alone; its helper driftVelocity also serves the retro comparison. Fields are set after
// addComponent but before the first frame, because the expected results depend on the component
// finding them when it starts.
struct WrapCase {
    const char* what;
    bool left;
    float x;
    float expectX;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// WrapCase. A failing case then shows its text instead of raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.what;
}

class RiverWrapTest : public ::testing::TestWithParam<WrapCase> {};

// Borders at -5 and 5; one frame, no body (so nothing but the wrap moves it).
TEST_P(RiverWrapTest, WrapsOnlyAtTheBorderItDriftsTowards) {
    const WrapCase& c = GetParam();
    engine::World world;
    makeBorders(world, -5, 5);
    engine::SceneObject* log = world.createObject("Log");
    log->setPosition({c.x, 2, 7});
    log->addComponent<RiverObjects>()->left = c.left;
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(log->position().x, c.expectX) << c.what;
    EXPECT_FLOAT_EQ(log->position().y, 2);
    EXPECT_FLOAT_EQ(log->position().z, 7);
}

// The border itself counts as crossed: -5 wraps, -4.99 stays. An object at -6 lands on 5, not 4,
// so the overshoot is dropped. The last case guards the landing spot: a left drifter that has just
// been put at 5 must stay there and not be sent back.
INSTANTIATE_TEST_SUITE_P(
    Cases, RiverWrapTest,
    ::testing::Values(WrapCase{"left at the left border", true, -5, 5},
                      WrapCase{"right at the right border", false, 5, -5},
                      WrapCase{"left just inside", true, -4.99f, -4.99f},
                      WrapCase{"left past the left border", true, -6, 5},
                      WrapCase{"left beyond the right border drifts in", true, 6, 6},
                      WrapCase{"right beyond the left border drifts in", false, -6, -6},
                      WrapCase{"left at the right border", true, 5, 5}));

TEST(RiverObjects, LeftDrifterRightOfTheRightBorderDriftsInAndKeepsItsVelocityAtTheWrap) {
    engine::World world;
    makeBorders(world, -2, 2);
    engine::SceneObject* log = world.createObject("Log");
    // Starts one unit outside the right border. At 0.406 units/s the 5 units to the left border
    // take about 12.3 s, so the 13 s of the two runs hold one wrap and end near 1.72.
    log->setPosition({3, 1, 5});
    engine::Rigidbody2D* rb = addFloatingBody(*log, 0.01f);
    log->addComponent<RiverObjects>()->left = true;  // drift 2 x 0.1015 x 0.02 / 0.01 = 0.406/s
    log->getComponent<RiverObjects>()->speed = 0.1f;
    runFor(world, 1);
    EXPECT_LT(log->position().x, 3);
    EXPECT_GT(log->position().x, 2);  // drifting in, not thrown to the right border
    const engine::Vec2 v = rb->velocity();
    runFor(world, 12);  // across to the left border and back in at the right
    EXPECT_GT(log->position().x, 0);
    EXPECT_LT(log->position().x, 2);
    EXPECT_FLOAT_EQ(rb->velocity().x, v.x);
    EXPECT_FLOAT_EQ(log->position().y, 1);
    EXPECT_FLOAT_EQ(log->position().z, 5);
}

TEST(RiverObjects, MovedBorderMovesTheWrapLineFromTheNextFrame) {
    engine::World world;
    Borders b = makeBorders(world, -5, 5);
    engine::SceneObject* log = world.createObject("Log");
    log->setPosition({-4, 0, 0});
    log->addComponent<RiverObjects>()->left = true;
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(log->position().x, -4);
    // With the left border at -3 the object at -4 is now past it, and it lands on 6, the new right
    // border. Border positions remembered from the start would leave it at -4.
    b.left->setPosition({-3, 0, 0});
    b.right->setPosition({6, 0, 0});
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(log->position().x, 6);
}

TEST(RiverObjects, MissingBordersLeaveTheObjectDrifting) {
    engine::World world;
    engine::SceneObject* log = world.createObject("Log");
    log->setPosition({-100, 0, 0});
    engine::Rigidbody2D* rb = addFloatingBody(*log);
    auto* river = log->addComponent<RiverObjects>();
    river->left = true;
    river->speed = 1;
    runFor(world, 0.5);
    EXPECT_LT(log->position().x, -100);
    EXPECT_LT(rb->velocity().x, 0);
}

// ---- drift speed: 2 x (speed + raise) x 0.02 / mass, for both drifting components

struct DriftCase {
    bool laneMover;  // GOctrl instead of RiverObjects
    float speed;
    bool left;
    bool isRetro;
    float mass;
};
void PrintTo(const DriftCase& c, std::ostream* os) {
    *os << (c.laneMover ? "GOctrl" : "RiverObjects") << " speed " << c.speed
        << (c.left ? " left" : " right") << (c.isRetro ? " retro" : "") << " mass " << c.mass;
}

class DriftTest : public ::testing::TestWithParam<DriftCase> {};

// Returns the horizontal velocity after half a second. The check in here uses EXPECT, as
// GoogleTest's ASSERT macros need a function that returns void.
float driftVelocity(const DriftCase& c) {
    engine::World world;
    makeBorders(world, -1000, 1000);
    engine::SceneObject* o = world.createObject("Mover");
    engine::Rigidbody2D* rb = addFloatingBody(*o, c.mass);
    if (c.laneMover) {
        auto* m = o->addComponent<GOctrl>();
        m->speed = c.speed, m->left = c.left, m->isRetro = c.isRetro;
    } else {
        auto* m = o->addComponent<RiverObjects>();
        m->speed = c.speed, m->left = c.left, m->isRetro = c.isRetro;
    }
    runFor(world, 0.5);  // many physics steps: the push acts once and the speed stays
    EXPECT_NEAR(rb->velocity().y, 0, 1e-6);
    return rb->velocity().x;
}

TEST_P(DriftTest, OnePushGivesTheDriftSpeed) {
    const DriftCase& c = GetParam();
    const float raise = c.isRetro ? 0.00075f : 0.0015f;
    // For the first case this is -1 x 2 x 1.0015 x 0.02 / 1 = -0.04006. The tolerance scales with
    // the result, and abs keeps it positive for left drifters.
    const float expected = (c.left ? -1 : 1) * 2 * (c.speed + raise) * 0.02f / c.mass;
    EXPECT_NEAR(driftVelocity(c), expected, std::abs(expected) * 1e-4);
}

// Speed 0 still drifts, by the raise alone: 2 x 0.00075 x 0.02 / 0.001 = 0.03 units/s to the left.
INSTANTIATE_TEST_SUITE_P(Cases, DriftTest,
                         ::testing::Values(DriftCase{false, 1, true, false, 1},
                                           DriftCase{false, 2.5f, false, false, 0.5f},
                                           DriftCase{false, 2.5f, false, true, 0.5f},
                                           DriftCase{false, 0, true, true, 0.001f},
                                           DriftCase{true, 3, true, false, 2},
                                           DriftCase{true, 3, false, true, 2}));

TEST(RiverObjects, RetroObjectDriftsSlightlySlowerForTheSameSpeed) {
    const float arcade = driftVelocity({false, 0.05f, false, false, 0.01f});
    const float retro = driftVelocity({false, 0.05f, false, true, 0.01f});
    EXPECT_LT(retro, arcade);
    // The speed drops out of the difference: 0.206 - 0.203 = 0.003 units/s.
    EXPECT_NEAR(arcade - retro, 2 * 0.00075f * 0.02f / 0.01f, 1e-5);
}

TEST(RiverObjects, SpeedIsRaisedOnceAtStart) {
    engine::World world;
    auto* river = world.createObject("Log")->addComponent<RiverObjects>();
    river->speed = 1;
    // A quarter of a second spans many frames, so a raise repeated in each of them would end well
    // above 1.0015.
    runFor(world, 0.25);
    EXPECT_FLOAT_EQ(river->speed, 1.0015f);
}

}  // namespace

namespace {

// A mover faces the way it drifts: art that points the other way is mirrored
// (children with it), art without a facing is never touched, and the mirror
// is set, not toggled, so a scene scale of -1 does not undo it. GOctrl keeps
// the mirror through its wide-field shrink.
TEST(LaneFacing, MoversFaceTheWayTheyDrift) {
    // Where a facing is given, the expected scale keeps the size of the scene scale and takes its
    // sign from the drawn side and the drift. For -2, drawn right and drifting left, that is -2
    // again, where a toggle would give 2.
    const struct {
        const char* drawn;
        bool left;
        float sceneScaleX;
        float expectX;
    } cases[] = {
        {"right", false, 1, 1},  {"right", true, 1, -1},  {"left", true, 1, 1},
        {"left", false, 1, -1},  {"", true, 1, 1},        {"", true, -1, -1},
        {"right", false, -1, 1}, {"right", true, -2, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drawn) + (c.left ? " drifting left" : " drifting right"));
        engine::World world;
        makeBorders(world, -5, 5);
        engine::SceneObject* croc = world.createObject("Croc");
        croc->setLocalScale({c.sceneScaleX, 1, 1});
        engine::SceneObject* jaws = world.createObject("Jaws", croc);
        jaws->setLocalPosition({1.1f, 0, 0});
        auto* mover = croc->addComponent<RiverObjects>();
        mover->drawnFacing = c.drawn;
        mover->left = c.left;
        world.frame(kFrame);
        EXPECT_FLOAT_EQ(croc->localScale().x, c.expectX);
        // The parent stands at the origin, so the child's world x is its local 1.1 times the
        // parent's scale, for example -2.2 at scale -2.
        EXPECT_NEAR(jaws->position().x, 1.1f * c.expectX, 1e-4f);
    }

    engine::World world;
    makeBorders(world, -6, 6);  // wide: the lane mover shrinks to 85 %
    engine::SceneObject* car = world.createObject("Car");
    auto* lane = car->addComponent<GOctrl>();
    lane->drawnFacing = "right";
    lane->left = true;
    world.frame(kFrame);
    // The second frame shows that the shrink is not repeated, which would give 0.7225, and that
    // the mirrored sign survives.
    world.frame(kFrame);
    EXPECT_NEAR(car->localScale().x, -0.85f, 1e-5f);
    EXPECT_NEAR(car->localScale().y, 0.85f, 1e-5f);
}

}  // namespace
