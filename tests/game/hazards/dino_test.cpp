// Dino_Controller: hops from the four keys, the hop lock and frame chain,
// facing, squash and stretch, riding river objects and dying on "Kill".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/components/animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/hazards/Dino_Controller.h"
#include "tank_machine_kit.h"

using namespace machine_test;
using lilyhop::Dino_Controller;

namespace {

constexpr float kStartY = -7;
constexpr float kHop = 0.5f;  // the reference stands 14 hops (7 units) higher

class DinoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneObject* top = world.createObject("DinoTop");
        // Puts the reference at height 0, 7 units above the dinosaur, and 7 / 14 gives the 0.5
        // hop. Its x differs from the dinosaur's, so a length that took in the sideways distance
        // would come out wrong.
        top->setPosition({0, kStartY + 14 * kHop, 0});
        dinoObj = world.createObject("Dino");
        // The depth of 20 is neither zero nor a default, so a hop or a skull that lost it would be
        // noticed.
        dinoObj->setPosition({1, kStartY, 20});
        // The two scales differ from each other and from 1, so swapping them or resetting to 1
        // would fail the scale checks.
        dinoObj->setLocalScale({0.8f, 0.6f, 1});
        sprite = dinoObj->addComponent<engine::SpriteRenderer>();
        rest = dinoObj->addComponent<engine::Animator>();
        body = hazard_test::addFloatingBody(*dinoObj);
        hazard_test::addTrigger(*dinoObj, {0.4f, 0.4f});
        dino = dinoObj->addComponent<Dino_Controller>();
        dino->jmpTme = 0.25f;
        dino->spri0 = pool.ref(0);
        dino->spri1 = pool.ref(1);
        dino->spri2 = pool.ref(2);
        dino->SFX_DinoJump = kit.make("DinoJump");
        dino->jumpAmtReference = top;
        dino->Prf_Skull = kit.make("Skull");
        // Runs the start step, so each test begins with the hop length and rest scale already
        // taken and the clock at one frame.
        world.frame(kFrame);
    }

    // Presses the keys in one frame and releases them in the next.
    void press(std::initializer_list<const char*> keys) {
        for (const char* k : keys) world.input().keyDown(k);
        // The hop begins inside this frame, so a caller can check the turn, the lock and the sound
        // as soon as press returns.
        world.frame(kFrame);
        // Released before the next frame, so a later press of the same key counts as a new one.
        for (const char* k : keys) world.input().keyUp(k);
    }
    engine::Vec3 pos() const { return dinoObj->position(); }

    // Members are destroyed in reverse order, so the world goes before the templates and sprites
    // that its components refer to.
    TemplateKit kit;
    hazard_test::SpritePool pool;
    engine::World world;
    engine::SceneObject* dinoObj = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Animator* rest = nullptr;
    engine::Rigidbody2D* body = nullptr;
    Dino_Controller* dino = nullptr;
};

TEST_F(DinoTest, StartTakesTheRestScaleHopLengthAndBody) {
    EXPECT_TRUE(dino->allowedToJump);
    EXPECT_FLOAT_EQ(dino->xScal, 0.8f);
    EXPECT_FLOAT_EQ(dino->yScal, 0.6f);
    EXPECT_FLOAT_EQ(dino->jumpAmt, kHop);
    EXPECT_EQ(dino->rb.get(), body);
}

struct KeyCase {
    const char* key;
    // The move is in world units, and the facing is the turn about z in degrees.
    float dx, dy, facing;
};
// Found by the test library when it prints a parameter, so a failing case is named by its key.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << '"' << c.key << '"';
}

class DinoKeyTest : public DinoTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DinoKeyTest, EachKeyHopsOneLaneItsWay) {
    const KeyCase& c = GetParam();
    const engine::Vec3 p0 = pos();
    press({c.key});
    EXPECT_FALSE(dino->allowedToJump);
    EXPECT_FLOAT_EQ(dinoObj->euler().z, c.facing) << "turned at once";
    EXPECT_EQ(countNamed(world, "DinoJump"), 1);
    // Longer than the 0.525 s lock, so the move and the scaling have both ended when the checks
    // below run.
    hazard_test::runFor(world, 0.6);
    EXPECT_NEAR(pos().x, p0.x + c.dx, 1e-5);
    EXPECT_NEAR(pos().y, p0.y + c.dy, 1e-5);
    EXPECT_FLOAT_EQ(pos().z, 20);
    EXPECT_FLOAT_EQ(dinoObj->euler().z, c.facing) << "stays facing that way";
    EXPECT_FLOAT_EQ(dinoObj->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(dinoObj->localScale().y, 0.6f);
}

// "x" moves down but keeps facing 0, so the dinosaur backs off without turning round. The sideways
// keys turn it a quarter either way.
INSTANTIATE_TEST_SUITE_P(Keys, DinoKeyTest,
                         ::testing::Values(KeyCase{"space", 0, kHop, 0}, KeyCase{"a", -kHop, 0, 90},
                                           KeyCase{"d", kHop, 0, -90}, KeyCase{"x", 0, -kHop, 0}));

TEST_F(DinoTest, SpaceAndASameFrameHopUpOnly) {
    const engine::Vec3 p0 = pos();
    // Both keys go down in the same frame. The single sound at the end shows that one hop was
    // started, rather than two that happened to end in the right place.
    press({"a", "space"});
    hazard_test::runFor(world, 0.6);
    EXPECT_NEAR(pos().x, p0.x, 1e-5);
    EXPECT_NEAR(pos().y, p0.y + kHop, 1e-5);
    EXPECT_EQ(countNamed(world, "DinoJump"), 1);
}

TEST_F(DinoTest, FramesAndRestAnimationThenTheLockOpensAfterAtLeast0point525Seconds) {
    press({"space"});
    // Taken after the press frame, which is the frame the hop began in, so the delays below count
    // from here.
    const double hop = world.time();
    EXPECT_TRUE(rest->paused());
    std::vector<std::pair<std::string, double>> shown;
    std::string last = sprite->sprite.name;
    double resumed = -1;
    while (world.time() < hop + 0.7) {
        world.frame(kFrame);
        if (sprite->sprite.name != last)
            shown.emplace_back(last = sprite->sprite.name, world.time());
        // Keeps the first frame in which the animator runs again; -1 means it has not happened
        // yet.
        if (resumed < 0 && !rest->paused()) resumed = world.time();
    }
    // Each link of the chain is timed from the frame in which the one before it ran.
    const std::vector<std::pair<std::string, double>> expect = {
        {"frame1", 0.1}, {"frame2", 0.15}, {"frame0", 0.15}};
    ASSERT_EQ(shown.size(), expect.size());
    double previous = hop;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, expect[i].first);
        // A delayed call lands on the first frame at or after its time.
        EXPECT_GE(shown[i].second - previous, expect[i].second - 1e-6) << i;
        // Each link may be up to a frame late, and the next starts from that late frame, so the
        // delays add up. 0.1, 0.15, 0.15 and 0.125 s take 7, 10, 10 and 8 frames, about 0.547 s in
        // total, which is why 0.525 s is tested only as a lower limit.
        EXPECT_LT(shown[i].second - previous, expect[i].second + kFrame) << i;
        previous = shown[i].second;
    }
    EXPECT_GE(resumed - previous, 0.125 - 1e-6);
    EXPECT_LT(resumed - previous, 0.125 + kFrame);
    EXPECT_GE(resumed - hop, 0.525 - 1e-6);
    EXPECT_TRUE(dino->allowedToJump);
}

TEST_F(DinoTest, KeyPressedDuringAHopIsIgnoredNotQueued) {
    const engine::Vec3 p0 = pos();
    press({"space"});
    const double hop = world.time();
    // The press that follows takes one more frame and lands about 0.516 s after the hop, just
    // before the lock can open.
    hazard_test::runUntil(world, hop + 0.5);
    press({"d"});  // inside the 0.525 s
    // Leaves time for a whole further hop, so a key that had been stored would show up in the
    // position or the sound count.
    hazard_test::runFor(world, 1.5);
    EXPECT_NEAR(pos().x, p0.x, 1e-5);
    EXPECT_NEAR(pos().y, p0.y + kHop, 1e-5);
    EXPECT_EQ(countNamed(world, "DinoJump"), 1);
    press({"d"});
    hazard_test::runFor(world, 0.6);
    EXPECT_NEAR(pos().x, p0.x + kHop, 1e-5) << "a press after the lock opens hops";
}

TEST_F(DinoTest, AfterASidewaysHopUpAndDownTurnBackBeforeMoving) {
    for (const char* key : {"space", "x"}) {
        SCOPED_TRACE(key);
        // Each round starts with a sideways hop to leave the dinosaur turned by 90 degrees. If the
        // move followed the old facing, the up or down key would carry it along x.
        press({"a"});
        hazard_test::runFor(world, 0.6);
        ASSERT_FLOAT_EQ(dinoObj->euler().z, 90);
        // Taken again in each round, since the world is not reset and the second round starts
        // where the first one ended.
        const engine::Vec3 p0 = pos();
        press({key});
        EXPECT_FLOAT_EQ(dinoObj->euler().z, 0);
        hazard_test::runFor(world, 0.6);
        EXPECT_NEAR(pos().x, p0.x, 1e-5) << "moves up or down, not sideways";
        EXPECT_NEAR(pos().y, p0.y + (key[0] == 'x' ? -kHop : kHop), 1e-5);
    }
}

TEST_F(DinoTest, SquashAndStretchReturnsToTheRestScale) {
    press({"space"});
    const double hop = world.time();
    float peak = 0;
    while (world.time() < hop + 0.4) {
        world.frame(kFrame);
        peak = std::max(peak, dinoObj->localScale().x);
    }
    // The largest width must lie between 0.88 and 1.0, that is 10 to 25 percent over the rest
    // width of 0.8. Without the lower limit, a hop that did not scale at all would pass.
    EXPECT_GT(peak, 0.8f * 1.1f);
    EXPECT_LE(peak, 0.8f * 1.25f + 1e-5);
    // The scale is back within 0.4 s, while the lock is still closed, so the next hop starts from
    // the rest scale.
    EXPECT_FLOAT_EQ(dinoObj->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(dinoObj->localScale().y, 0.6f);
}

// ---- contacts

TEST_F(DinoTest, RidesARiverObjectUntilItHopsOff) {
    engine::SceneObject* log = world.createObject("Log");
    log->setTag("RiverObject");
    log->setPosition(pos());
    engine::Rigidbody2D* logBody = hazard_test::addFloatingBody(*log);
    hazard_test::addTrigger(*log, {2, 0.5f});
    logBody->setVelocity({1.5f, 0});
    // A few frames for the contact to be noticed and the log's speed to be taken over.
    hazard_test::runFor(world, 0.1);
    EXPECT_NEAR(body->velocity().x, 1.5f, 1e-4);
    EXPECT_NEAR(body->velocity().y, 0, 1e-4);
    press({"space"});
    EXPECT_NEAR(body->velocity().x, 0, 1e-6) << "the hop leaves the log behind";
}

TEST_F(DinoTest, EnteringAKillObjectLeavesASkullAndRemovesTheDinosaur) {
    // Copied now, because the dinosaur is gone by the time the skull's place is compared.
    const engine::Vec3 at = pos();
    engine::SceneObject* car = world.createObject("Car");
    car->setTag("Kill");
    car->setPosition(at);
    hazard_test::addTrigger(*car, {1, 1});
    // This reference reads null once the object is destroyed, whereas the plain pointer would be
    // left dangling.
    engine::ObjectRef alive(dinoObj);
    hazard_test::runFor(world, 0.1);
    EXPECT_EQ(alive.get(), nullptr);
    // Must hold before the loop below, which would check nothing if there were no skull.
    ASSERT_EQ(countNamed(world, "Skull"), 1);
    world.forEachObject([&](engine::SceneObject& o) {
        if (o.name() != "Skull") return;
        EXPECT_FLOAT_EQ(o.position().x, at.x);
        EXPECT_FLOAT_EQ(o.position().y, at.y);
        EXPECT_FLOAT_EQ(o.position().z, at.z);
    });
}

TEST_F(DinoTest, OtherTagsDoNothing) {
    engine::SceneObject* bush = world.createObject("Bush");
    // The tag contains "Kill" without being equal to it, so the test also shows that tags are
    // compared whole. The bush drifts at 2 units/s so that being carried by it would show in the
    // dinosaur's speed.
    bush->setTag("RoadKill");
    bush->setPosition(pos());
    hazard_test::addFloatingBody(*bush)->setVelocity({2, 0});
    hazard_test::addTrigger(*bush, {1, 1});
    engine::ObjectRef alive(dinoObj);
    hazard_test::runFor(world, 0.1);
    EXPECT_NE(alive.get(), nullptr);
    EXPECT_NEAR(body->velocity().x, 0, 1e-6);
}

}  // namespace
