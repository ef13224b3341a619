// UI_SnakeControl: the waiting crossing snake that starts after moveDelay
// and is removed 14 s later, or earlier at its far border.
#include <gtest/gtest.h>

#include "engine/components/audio_source.h"
#include "engine/components/image_widget.h"
#include "game/hazards/GOctrl.h"
#include "game/hazards/UI_SnakeControl.h"
#include "hazard_world.h"

using namespace hazard_test;
using lilyhop::GOctrl;
using lilyhop::UI_SnakeControl;

namespace {

// Builds a snake whose GOctrl and AudioSource are switched off and lets UI_SnakeControl switch
// them on after moveDelay; from there the push of GOctrl carries it left. The tests place the
// borders so that either the time limit or the far border ends the crossing. They watch for
// removal through ref, because the raw pointers must not be used once the object is gone.
class SnakeTest : public ::testing::Test {
  protected:
    // A left-drifting crossing snake at x, waiting `moveDelay` seconds.
    void makeSnake(float x, float moveDelay) {
        snake = world.createObject("Snake");
        snake->setPosition({x, 0, 90});
        img = snake->addComponent<engine::ImageWidget>();
        rb = addFloatingBody(*snake, 0.01f);
        mover = snake->addComponent<GOctrl>();
        mover->left = true;
        mover->isLeftSnake = true;
        mover->speed = 0.05f;  // drift 2 x 0.0515 x 0.02 / 0.01 = 0.206 units/s
        mover->setEnabled(false);
        audio = snake->addComponent<engine::AudioSource>();
        audio->setEnabled(false);
        snake->addComponent<UI_SnakeControl>()->moveDelay = moveDelay;
        ref = snake;
    }

    engine::World world;
    engine::SceneObject* snake = nullptr;
    engine::ObjectRef ref;
    engine::ImageWidget* img = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    GOctrl* mover = nullptr;
    engine::AudioSource* audio = nullptr;
};

TEST_F(SnakeTest, WaitsThenCrossesAndIsRemovedFourteenSecondsAfterItStartsMidLane) {
    makeBorders(world, -100, 100);
    makeSnake(0, 1.5f);
    // The start step runs in the first frame, at kFrame.
    runUntil(world, 1.5);
    EXPECT_FALSE(mover->enabled());
    EXPECT_FALSE(mover->started());
    EXPECT_FALSE(audio->enabled());
    EXPECT_FLOAT_EQ(snake->position().x, 0);
    runUntil(world, 1.5 + kFrame);
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(audio->enabled());
    runUntil(world, 2);
    EXPECT_TRUE(mover->started());
    EXPECT_LT(rb->velocity().x, 0);
    EXPECT_FALSE(img->raycastTarget);
    runUntil(world, 15.5);
    ASSERT_TRUE(ref.get());
    // 14 s at 0.206 units/s is just under 3 units, so the border at -100 cannot be what removes
    // it.
    EXPECT_GT(snake->position().x, -100);  // still mid-lane
    runUntil(world, 15.5 + kFrame);
    EXPECT_FALSE(ref.get());
}

TEST_F(SnakeTest, IsRemovedAtItsFarBorderBeforeTheFourteenSeconds) {
    makeBorders(world, -1, 20);
    makeSnake(0, 0);
    // After 4 s it has drifted about 0.8 units and must still be there.
    runUntil(world, 4);
    ASSERT_TRUE(ref.get());
    runUntil(world, 6);  // reaches x = -1 after about 4.9 s
    EXPECT_FALSE(ref.get());
}

TEST(SnakeFrames, OwnCycleShowsFourImagesForThreeTenthsOfASecondEach) {
    engine::World world;
    SpritePool pool;
    engine::SceneObject* snake = world.createObject("Snake");
    auto* img = snake->addComponent<engine::ImageWidget>();
    auto* ctl = snake->addComponent<UI_SnakeControl>();
    // Keeps the crossing out of the 2.7 s that the loop covers, so that the cycle under test is
    // the one begun by the direct call to sprite0.
    ctl->moveDelay = 100;
    ctl->image0 = pool.ref(0), ctl->image1 = pool.ref(1);
    ctl->image2 = pool.ref(2), ctl->image3 = pool.ref(3);
    world.frame(kFrame);
    ctl->sprite0();
    const double t0 = world.time();
    for (int step = 0; step < 9; ++step) {
        // Samples fall in the middle of each 0.3 s image, well away from the change. Steps 4 and 8
        // are back at frame0.
        runUntil(world, t0 + 0.3 * step + 0.15);
        EXPECT_EQ(img->sprite.name, "frame" + std::to_string(step % 4)) << step;
    }
}

}  // namespace
