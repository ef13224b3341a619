// DeathAnimObj: seven frames of animTmr each, then the object removes itself.
#include <gtest/gtest.h>

#include "croc_kit.h"
#include "engine/components/sprite_renderer.h"
#include "game/hazards/DeathAnimObj.h"

using namespace hazard_test;
using lilyhop::DeathAnimObj;

namespace {

// The sprites and animTmr must be in place before the caller runs a frame. The sprite references
// point into `sprites`, which therefore has to outlive the animation.
DeathAnimObj* makeAnim(engine::World& world, SpritePool& sprites, float animTmr, bool renderer) {
    engine::SceneObject* o = world.createObject("FrogEaten");
    if (renderer) o->addComponent<engine::SpriteRenderer>();
    auto* anim = o->addComponent<DeathAnimObj>();
    anim->Sprit0 = sprites.ref(0), anim->Sprit1 = sprites.ref(1);
    anim->Sprit2 = sprites.ref(2), anim->Sprit3 = sprites.ref(3);
    anim->Sprit4 = sprites.ref(4), anim->Sprit5 = sprites.ref(5);
    anim->Sprit6 = sprites.ref(6);
    anim->animTmr = animTmr;
    return anim;
}

TEST(DeathAnimTest, ShowsSevenFramesOfAnimTmrEachFromItsFirstFrameThenRemovesItself) {
    engine::World world;
    SpritePool sprites;
    DeathAnimObj* anim = makeAnim(world, sprites, 0.25f, true);
    // The reference reads as null once the object is gone, so the end can be checked without
    // touching `anim` or `rend`, which dangle by then.
    engine::ObjectRef ref = &anim->object();
    auto* rend = anim->object().getComponent<engine::SpriteRenderer>();
    world.frame(kFrame);  // start step; Sprite0 runs with this frame's delayed calls
    EXPECT_EQ(rend->sprite.name, "frame0");
    for (int k = 0; k < 7; ++k) {
        runUntil(world, kFrame + 0.25 * k + 0.125);
        EXPECT_EQ(rend->sprite.name, "frame" + std::to_string(k)) << k;
    }
    // The two kFrame terms cancel, leaving the clock at 1.75 s, one frame short of seven times
    // 0.25 s after the start step. The single frame that follows must remove the object.
    runUntil(world, kFrame + 7 * 0.25 - kFrame);
    EXPECT_TRUE(ref.get());
    world.frame(kFrame);
    EXPECT_FALSE(ref.get());
}

// With or without a renderer, animTmr 0.1 at the stages' 600 frames a second:
// gone about 0.7 s after it started.
class DeathAnimTenth : public ::testing::TestWithParam<bool> {};

TEST_P(DeathAnimTenth, IsGoneAboutSevenTenthsOfASecondAfterItStarts) {
    constexpr float kStageFrame = 1.0f / 600;
    // The loop below gives up after 2 s, so an animation that never ends fails the check instead
    // of hanging.
    engine::World world;
    SpritePool sprites;
    engine::ObjectRef ref = &makeAnim(world, sprites, 0.1f, GetParam())->object();
    world.frame(kStageFrame);
    const double started = world.time();
    while (ref.get() && world.time() < started + 2) world.frame(kStageFrame);
    // The tolerance of 0.005 s is three frames of 1/600 s, room for delayed calls that land a
    // frame late.
    EXPECT_NEAR(world.time() - started, 0.7, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Renderer, DeathAnimTenth, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Drawn" : "Bare"; });

}  // namespace
