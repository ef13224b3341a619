// Tweens against object lifetimes, activity, re-entrant calls and bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tween_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

using LifetimeTest = TweenTest;

// Records where its object was when it was destroyed (after that frame's tweens).
class PositionAtDestroy : public Component {
  public:
    static constexpr const char* kTypeName = "TestPositionAtDestroy";
    void onDestroy() override { *out = object().localPosition(); }
    Vec3* out = nullptr;
};

TEST_F(LifetimeTest, TweensOfADestroyedObjectAreDroppedAtOnce) {
    SceneObject* parent = make("Parent");
    SceneObject* child = make("Child", parent);
    Vec3 parentAtEnd{-1, -1, -1}, childAtEnd{-1, -1, -1};
    parent->addComponent<PositionAtDestroy>()->out = &parentAtEnd;
    child->addComponent<PositionAtDestroy>()->out = &childAtEnd;
    moveTo(*parent, {.x = 10}, linear(1));
    moveBy(*child, {.y = 10}, linear(1));
    TweenArgs later = linear(1);
    later.delay = 0.5;
    scaleTo(*child, xy(2, 2), later);
    run(0.25);
    Vec3 parentNow = parent->localPosition(), childNow = child->localPosition();

    world.destroy(parent);  // marks the child too
    EXPECT_EQ(tweenCount(*parent), 0);
    EXPECT_EQ(tweenCount(*child), 0);
    moveTo(*parent, {.x = 5}, {.time = 0});  // ignored on a dying object
    EXPECT_EQ(parent->localPosition(), parentNow);
    world.frame(kExactDt);  // tweens run before the object is freed: they must not move it
    EXPECT_EQ(parentAtEnd, parentNow);
    EXPECT_EQ(childAtEnd, childNow);
    EXPECT_EQ(tweenSystem(world).size(), 0u);

    // The freed slot is reused by a new object: the old tweens do not touch it.
    SceneObject* fresh = make("Fresh");
    run(1);
    EXPECT_EQ(fresh->position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(fresh->localScale(), (Vec3{1, 1, 1}));
}

TEST_F(LifetimeTest, InactiveObjectsKeepTweening) {
    SceneObject* parent = make("Parent");
    SceneObject* o = make("Obj", parent);
    parent->setActive(false);
    moveTo(*o, {.x = 3}, linear(1));
    run(1);
    EXPECT_EQ(o->position().x, 3);
}

// A colour component whose colour writes (made during the tween pass) start
// and stop tweens, as game code reached from there might.
class MeddlingTint : public Tint {
  public:
    static constexpr const char* kTypeName = "TestMeddlingTint";
    void setColor(Color c) override {
        Tint::setColor(c);
        SceneObject& o = object();
        if (writes == 2) {
            stopTweens(o);                     // including the running fade
            moveBy(o, {.x = 1}, {.time = 0});  // at once, within the pass
            for (int i = 0; i < 50; ++i)       // enough to regrow the lists
                scaleBy(o, xy(1.01f, 1.01f), {.time = 0.5f, .delay = 0.1f * i});
            fadeTo(o, 0.25f, {.time = 1, .ease = Ease::linear});
            moveTo(o, {.y = 2}, linear(0.5f));
        }
    }
};

TEST_F(LifetimeTest, StartingAndStoppingTweensDuringThePassIsSafe) {
    SceneObject* o = make();
    auto* tint = o->addComponent<MeddlingTint>();
    for (int i = 0; i < 20; ++i) moveBy(*make("Other"), {.x = 1}, linear(1));  // fill the list
    fadeTo(*o, 0, linear(2 * kExactDt));
    world.frame(kExactDt);
    world.frame(kExactDt);  // the fade's last write: the meddling happens within it
    EXPECT_EQ(o->position().x, 1);
    EXPECT_EQ(tweenCount(*o), 52);  // the new scales, fade and move; the old fade ended
    EXPECT_EQ(tint->value.a, 0);
    run(0.5);
    EXPECT_NEAR(o->position().y, 2, 1e-4f);
    EXPECT_NEAR(tint->value.a, 0.125f, 1e-5f);
    run(6);
    EXPECT_EQ(tweenCount(*o), 0);
    EXPECT_EQ(tint->value.a, 0.25f);
}

// Starts a tween from its first update().
class Starter : public Component {
  public:
    static constexpr const char* kTypeName = "TestStarter";
    void update(float) override {
        if (!done) moveTo(object(), {.x = 1}, linear(1));
        done = true;
    }
    bool done = false;
};

TEST_F(LifetimeTest, TweensCreatedDuringAFrameCountFromThatFramesTime) {
    // Made in the first frame's update(): that frame's tween pass does not advance it.
    SceneObject* o = make();
    o->addComponent<Starter>();
    world.frame(kExactDt);
    EXPECT_EQ(o->position().x, 0);
    run(0.5);
    EXPECT_NEAR(o->position().x, 0.5f, 1e-5f);
}

TEST_F(LifetimeTest, BadArgumentsAreReportedWithTheObjectAndValue) {
    std::vector<std::string> lines;
    setLogToStderr(false);
    int listener = addLogListener([&](std::string_view line) { lines.emplace_back(line); });
    SceneObject* parent = make("Stage");
    SceneObject* o = make("Sign", parent);

    scaleTo(*o, xy(2, 2), {.time = -1});  // counts as 0: at once
    EXPECT_EQ(o->localScale().x, 2);
    TweenArgs noSpeed = linear(1);
    noSpeed.speed = 0;  // ignored: the time holds
    moveTo(*o, {.x = 4}, noSpeed);
    run(0.5);
    EXPECT_NEAR(o->localPosition().x, 2, 1e-5f);
    fadeTo(*o, 0, {.delay = -3});

    removeLogListener(listener);
    setLogToStderr(true);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("scaleTo on \"Stage/Sign\": time -1"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("moveTo on \"Stage/Sign\": speed 0"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("fadeTo on \"Stage/Sign\": delay -3"), std::string::npos) << lines[2];
}

}  // namespace
