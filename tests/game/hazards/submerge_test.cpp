// SubmergeFX: the 0.2 s dip when the frog lands on the object.
#include <gtest/gtest.h>

#include "engine/components/image_widget.h"
#include "game/hazards/SubmergeFX.h"
#include "hazard_world.h"

using namespace hazard_test;
using lilyhop::SubmergeFX;

namespace {

// Drives the landing effect by calling onTriggerEnter directly with a tagged collider, so no
// bodies have to meet, then steps the world and compares two states. SetUp builds a pad with a
// picture and a child object and runs one frame, so the tests begin after the start step. dipped()
// and normal() are opposite in both the picture and the child, so a half-finished swap satisfies
// neither.
class SubmergeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneObject* pad = world.createObject("LilyPad");
        img = pad->addComponent<engine::ImageWidget>();
        small = world.createObject("SmallPad", pad);
        fx = pad->addComponent<SubmergeFX>();
        fx->smallerObj = small;
        world.frame(kFrame);  // start step
    }
    engine::Collider2D& visitor(const char* tag) {
        engine::SceneObject* o = world.createObject(tag);
        o->setTag(tag);
        return *addTrigger(*o);
    }
    bool dipped() const { return !img->enabled() && small->activeSelf(); }
    bool normal() const { return img->enabled() && !small->activeSelf(); }

    engine::World world;
    engine::ImageWidget* img = nullptr;
    engine::SceneObject* small = nullptr;
    SubmergeFX* fx = nullptr;
};

TEST_F(SubmergeTest, FrogLandingSwapsInTheSmallerPictureForAFifthOfASecond) {
    EXPECT_TRUE(normal());
    fx->onTriggerEnter(visitor("Player"));
    EXPECT_TRUE(dipped());
    // 0.1875 s is 12 frames of 1/64 s, just short of the 0.2 s; two more frames reach 0.21875 s,
    // just past it.
    runFor(world, 0.1875);
    EXPECT_TRUE(dipped());
    runFor(world, 0.03125);
    EXPECT_TRUE(normal());
}

TEST_F(SubmergeTest, OtherVisitorsCauseNoDip) {
    fx->onTriggerEnter(visitor("RiverObject"));
    EXPECT_TRUE(normal());
    EXPECT_EQ(world.pendingCallCount(), 0u);
}

TEST_F(SubmergeTest, SecondLandingDuringADipIsEndedByTheFirstRestore) {
    engine::Collider2D& frog = visitor("Player");
    fx->onTriggerEnter(frog);
    runFor(world, 0.125);
    fx->onTriggerEnter(frog);
    runFor(world, 0.09375);  // 0.21875 s after the first landing
    EXPECT_TRUE(normal());
    // The second landing came at 0.125 s, so its own restore is due at 0.325 s; this run goes on
    // to 0.46875 s.
    runFor(world, 0.25);  // the second restore changes nothing
    EXPECT_TRUE(normal());
}

TEST_F(SubmergeTest, WithoutTheSmallerPictureTheObjectStaysVisible) {
    fx->smallerObj = engine::ObjectRef();
    fx->onTriggerEnter(visitor("Player"));
    EXPECT_TRUE(img->enabled());
}

}  // namespace
