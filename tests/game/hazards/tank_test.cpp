// TankManager, TankFre and TankBllt: the random clocks of movement and fire,
// the half-unit shuttle with its track animation, where shells appear, and
// the shell's single push.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/base/random.h"
#include "engine/components/animator.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/hazards/TankBllt.h"
#include "game/hazards/TankFre.h"
#include "game/hazards/TankManager.h"
#include "tank_machine_kit.h"

using namespace machine_test;
using lilyhop::TankBllt;
using lilyhop::TankFre;
using lilyhop::TankManager;

namespace {

// Times are multiples of 1/64 s, so they compare exactly.
constexpr int kSeeds = 40;

// GoogleTest builds a fresh fixture for each test, so world time starts anew and the random seed
// has to be set in the test body, before the first frame runs.
class TankTest : public ::testing::Test {
  protected:
    // Runs no frame itself: the flags, template and muzzle are in place before the tank takes its
    // first step, and a caller can still change them afterwards. The tank starts with its Animator
    // attached.
    TankManager* makeTank(bool right, bool left) {
        tank = world.createObject("Tank");
        tank->setPosition({2, -3, 60});
        tracks = tank->addComponent<engine::Animator>();
        muzzle = world.createObject("Muzzle");
        // Its x, y and depth all differ from the tank's, and depth 7 is not the shell depth
        // either. A shell found here at another depth therefore shows which values came from the
        // muzzle.
        muzzle->setPosition({1.5f, -2.75f, 7});
        auto* t = tank->addComponent<TankManager>();
        t->isMoveRight = right;
        t->isMoveLeft = left;
        t->bullet = kit.make("Shell");
        t->firePosition = muzzle;
        return t;
    }
    // Time of the next frame in which the track animation starts running.
    double nextMovement() {
        // Call it while the tracks are paused. timeWhen runs a frame before it looks, so with
        // running tracks it would simply return the next frame. If no movement starts within 60 s
        // it returns -1.
        return timeWhen(world, [&] { return !tracks->paused(); });
    }

    // Declared before the world so that it is destroyed after it: the templates outlive the
    // objects that refer to them.
    TemplateKit kit;
    engine::World world;
    engine::SceneObject* tank = nullptr;
    engine::SceneObject* muzzle = nullptr;
    engine::Animator* tracks = nullptr;
};

// Both clocks draw whole seconds at random, so one seed shows one value each. The results of 40
// seeds are collected in sets and compared as a whole: a value outside the list fails, and so does
// a listed value that no seed produced.
TEST(TankClocks, FirstMovementAfterThreeFourOrFiveSecondsAndFirstShotAfterFourToSeven) {
    TemplateKit kit;
    std::set<double> moves, shots;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::World w;
        w.session().random().seed(seed);
        engine::SceneObject* o = w.createObject("Tank");
        auto* anim = o->addComponent<engine::Animator>();
        auto* t = o->addComponent<TankManager>();
        t->isMoveRight = true;
        t->bullet = kit.make("Shell");
        // The tank serves as its own muzzle, since this test looks at when shells appear and not
        // where.
        t->firePosition = o;
        w.frame(kFrame);
        ASSERT_TRUE(anim->paused()) << "the tracks stand still until the first movement";
        double moved = -1, shot = -1;
        // Eight seconds covers the latest shot expected, at 7 s. An event that does not come
        // leaves its -1 in the set, which then fails the comparison below.
        while (w.time() < 8 && (moved < 0 || shot < 0)) {
            w.frame(kFrame);
            if (moved < 0 && !anim->paused()) moved = w.time();
            if (shot < 0 && countNamed(w, "Shell") > 0) shot = w.time();
        }
        moves.insert(moved);
        shots.insert(shot);
    }
    EXPECT_EQ(moves, (std::set<double>{3, 4, 5}));
    EXPECT_EQ(shots, (std::set<double>{4, 5, 6, 7}));
}

struct ShuttleCase {
    const char* what;
    bool right, left;
    float firstShift;  // x after the first movement, from the start position
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShuttleCase. Failures then show the case's text instead of its raw bytes.
void PrintTo(const ShuttleCase& c, std::ostream* os) {
    *os << c.what;
}

class TankShuttleTest : public TankTest, public ::testing::WithParamInterface<ShuttleCase> {};

// With the right flag the tank goes from x 2 to 1.5, back to 2 and out to 1.5 again. Three
// movements are needed to see that the return does not upset the next way out.
TEST_P(TankShuttleTest, HalfUnitOutAndBackOverTwoSecondsWithTheTracksRunning) {
    const ShuttleCase& c = GetParam();
    world.session().random().seed(7);
    TankManager* t = makeTank(c.right, c.left);
    const float x0 = tank->position().x;
    float from = x0;
    for (float shift : {c.firstShift, 0.0f, c.firstShift}) {
        SCOPED_TRACE(testing::Message() << "to shift " << shift);
        const double moved = nextMovement();
        // Stops here on the -1 of a timeout, which would make the times computed from it below
        // meaningless.
        ASSERT_GT(moved, 0);
        const float to = x0 + shift;
        // Half of the 2 s movement: on the first way out, from 2 to 1.5, a linear path is at 1.75
        // now.
        hazard_test::runUntil(world, moved + 1);
        EXPECT_NEAR(tank->position().x, (from + to) / 2, 1e-4) << "linear";
        // Ends one frame before the movement is over, so that the single frame after it pins down
        // the exact frame in which the tracks stop.
        hazard_test::runUntil(world, moved + 2 - kFrame);
        EXPECT_FALSE(tracks->paused());
        world.frame(kFrame);
        EXPECT_TRUE(tracks->paused()) << "the tracks stop 2 s after the movement";
        EXPECT_FLOAT_EQ(tank->position().x, to);
        EXPECT_FLOAT_EQ(tank->position().y, -3);
        // Reads 1 only while the tank is out, which takes exactly one flag. With both flags or
        // none it is back at 0 after each movement.
        EXPECT_EQ(t->currPosit, (c.right != c.left && shift != 0) ? 1 : 0);
        from = to;
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, TankShuttleTest,
                         ::testing::Values(ShuttleCase{"right flag", true, false, -0.5f},
                                           ShuttleCase{"left flag", false, true, -0.5f},
                                           // Both steps in one movement cancel: the tank stays put.
                                           ShuttleCase{"both flags", true, true, 0},
                                           ShuttleCase{"no flag: tracks only", false, false, 0}));

// Turned by 90 degrees, the step of -0.5 along the tank's own x axis becomes a step down in the
// world: y goes from -3 to -3.5 while x stays at 2.
TEST_F(TankTest, ShuttleFollowsTheTanksOwnXAxis) {
    world.session().random().seed(3);
    makeTank(true, false);
    tank->setEuler({0, 0, 90});  // own x axis points up
    const double moved = nextMovement();
    hazard_test::runUntil(world, moved + 2);
    EXPECT_NEAR(tank->position().x, 2, 1e-5);
    EXPECT_NEAR(tank->position().y, -3.5f, 1e-5);
}

// Neither movement flag is set, so this also shows that firing does not depend on the tank
// shuttling.
TEST_F(TankTest, ShellsAppearAtTheMuzzleAtDepthEightyEveryFourToSevenSeconds) {
    world.session().random().seed(11);
    makeTank(false, false);
    std::vector<double> shotTimes;
    int seen = 0;
    // Six waits of at most 7 s end by 42 s, well inside the limit.
    while (shotTimes.size() < 6 && world.time() < 60) {
        world.frame(kFrame);
        const int now = countNamed(world, "Shell");
        if (now > seen) shotTimes.push_back(world.time());
        EXPECT_LE(now - seen, 1) << "one shell per shot";
        seen = now;
    }
    ASSERT_EQ(shotTimes.size(), 6u);
    // Starting from 0 makes the first gap the wait before the first shot, which has to fall in the
    // same range as the later ones.
    double previous = 0;
    for (std::size_t i = 0; i < shotTimes.size(); ++i) {
        const double gap = shotTimes[i] - previous;
        EXPECT_TRUE(gap == 4 || gap == 5 || gap == 6 || gap == 7) << "shot " << i << ": " << gap;
        previous = shotTimes[i];
    }
    // The shells can be checked long after they were made because the template is a bare object
    // with nothing on it to move it.
    world.forEachObject([&](engine::SceneObject& o) {
        if (o.name() != "Shell") return;
        EXPECT_FLOAT_EQ(o.position().x, 1.5f);
        EXPECT_FLOAT_EQ(o.position().y, -2.75f);
        EXPECT_FLOAT_EQ(o.position().z, TankManager::kShellDepth);
    });
}

// The animator and the muzzle are taken away before the first frame, so the tank never sees them.
TEST_F(TankTest, MissingMuzzleAndAnimatorSkipOnlyWhatTheyAreFor) {
    world.session().random().seed(5);
    TankManager* t = makeTank(true, false);
    tank->removeComponent(tracks);
    t->firePosition = engine::ObjectRef();
    const float x0 = tank->position().x;
    // The threshold is the middle of the half-unit way. The latest movement starts at 5 s and
    // passes the middle just after 6 s, before the 8 s limit.
    EXPECT_GT(timeWhen(
                  world, [&] { return tank->position().x < x0 - 0.25f; }, 8),
              0)
        << "still shuttles";
    // The first shot is due by 7 s at the latest, so at 12 s a count of zero means shots were
    // skipped and not merely still waiting.
    hazard_test::runUntil(world, 12);
    EXPECT_EQ(countNamed(world, "Shell"), 0);
}

// ---- the gun

TEST(TankGun, FirstShotJustOverFourToNineSecondsThenEverySixToEleven) {
    TemplateKit kit;
    std::set<double> firsts, gaps;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::World world;
        world.session().random().seed(seed);
        engine::SceneObject* muzzle = world.createObject("Muzzle");
        muzzle->setPosition({-1, 2, 33});
        auto* gun = world.createObject("Gun")->addComponent<TankFre>();
        gun->spnPosit = muzzle;
        gun->prf_TnkBlt = kit.make("Shell");
        std::vector<double> shots;
        int seen = 0;
        // The longest expected run is 9 + 11 + 11 s and three frames, so 40 s is enough for three
        // shots.
        while (shots.size() < 3 && world.time() < 40) {
            world.frame(kFrame);
            const int now = countNamed(world, "Shell");
            if (now > seen) shots.push_back(world.time());
            seen = now;
        }
        ASSERT_EQ(shots.size(), 3u) << "seed " << seed;
        firsts.insert(shots[0]);
        // Two gaps per seed give 80 draws for the six possible values, each of which must turn up.
        gaps.insert(shots[1] - shots[0]);
        gaps.insert(shots[2] - shots[1]);
        engine::SceneObject* shell = nullptr;
        // Keeps the last shell found; which one does not matter, since the bare copies stay where
        // they were made.
        world.forEachObject([&](engine::SceneObject& o) {
            if (o.name() == "Shell") shell = &o;
        });
        ASSERT_NE(shell, nullptr);
        EXPECT_FLOAT_EQ(shell->position().x, -1);
        EXPECT_FLOAT_EQ(shell->position().y, 2);
        EXPECT_FLOAT_EQ(shell->position().z, 33);
    }
    // The wait must be passed strictly: one frame after the whole second.
    std::set<double> expectFirsts, expectGaps;
    // The shortest first wait gives 4 + 1/64 = 4.015625 s. Binary fractions like this are exact,
    // so the sets can be compared without a tolerance.
    for (int s = 4; s <= 9; ++s) expectFirsts.insert(s + kFrame);
    for (int s = 6; s <= 11; ++s) expectGaps.insert(s + kFrame);
    EXPECT_EQ(firsts, expectFirsts);
    EXPECT_EQ(gaps, expectGaps);
}

// ---- the shell

class TankShellTest : public ::testing::TestWithParam<bool> {};

TEST_P(TankShellTest, OnePushSidewaysWithASlightClimb) {
    const bool left = GetParam();
    engine::World world;
    engine::SceneObject* o = world.createObject("Shell");
    engine::Rigidbody2D* rb = hazard_test::addFloatingBody(*o, 0.01f);
    auto* shell = o->addComponent<TankBllt>();
    shell->lftFre = left;
    hazard_test::runFor(world, 0.5);
    EXPECT_FLOAT_EQ(shell->freSpd, 0.0055f);
    // The test never sets rig: the shell has found the body on its own object.
    EXPECT_EQ(shell->rig.get(), rb);
    // Force x one 0.02 s step / 0.01 kg, and no further push afterwards.
    const engine::Vec2 v = rb->velocity();
    // By that formula the velocity is twice the force, so 0.022 stands for a force of 0.011, twice
    // freSpd, and the climb of 0.0022 for 0.0011, a fifth of it.
    EXPECT_NEAR(v.x, left ? -0.022f : 0.022f, 1e-6);
    EXPECT_NEAR(v.y, 0.0022f, 1e-7);
    hazard_test::runFor(world, 0.5);
    EXPECT_NEAR(rb->velocity().x, v.x, 1e-7);
    EXPECT_NEAR(rb->velocity().y, v.y, 1e-7);
}

// The generator's text becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sides, TankShellTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "left" : "right"; });

// The shell must get through its frames with no Rigidbody2D to push.
TEST(TankShell, WithoutABodyItStaysWhereItWasMade) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Shell");
    o->setPosition({1, 1, 80});
    o->addComponent<TankBllt>();
    hazard_test::runFor(world, 0.5);
    EXPECT_FLOAT_EQ(o->position().x, 1);
    EXPECT_FLOAT_EQ(o->position().y, 1);
}

}  // namespace
