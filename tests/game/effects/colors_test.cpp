// The colour pulse (ColorChange) and the colour loop (ColorLp).
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "effects_test_kit.h"
#include "engine/components/image_widget.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/core/world.h"
#include "game/effects/ColorChange.h"
#include "game/effects/ColorLp.h"
#include "game/effects/ping_pong.h"

namespace lilyhop {
namespace {

using effectstest::kDt;
using effectstest::runFor;

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};
// The colour that an untouched drawable is expected to keep in the colour loop tests.
const engine::Color kWhite{1, 1, 1, 1};

// Runs the world until its clock reads `t` seconds.
void runUntil(engine::World& world, double t) {
    // Measures from the world's clock, so rounding to whole frames does not add up over several
    // calls. A time already past runs no frames.
    runFor(world, t - world.time());
}

TEST(ColorPulse, BlendFactorOverOnePeriod) {
    struct Case {
        float lerpSpeed;
        double t;
        float f;
    };
    const Case cases[] = {
        // lerpSpeed 2: up in 1 s, resting at the active colour until 3 s, back at 4 s.
        {2, 0, 0},
        {2, 0.5, 0.5f},
        {2, 1, 1},
        {2, 2, 1},
        {2, 3, 1},
        {2, 3.5, 0.5f},
        {2, 4, 0},
        {2, 4.25, 0.25f},
        {2, 1000.5, 0.5f},
        // lerpSpeed below 1 never reaches the active colour.
        {0.5f, 0.5, 0.5f},
        {0.5f, 1, 0},
        // No wave at all.
        {0, 1.3, 0},
        {-1, 1.3, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(ColorChange::blendAt(c.t, c.lerpSpeed), c.f, 1e-5)
            << "lerpSpeed " << c.lerpSpeed << " t " << c.t;
    }
}

// The object carries both a sprite and an image, so the test can show that isUI picks one and
// leaves the other red.
TEST(ColorPulse, ColoursTheSpriteOrTheImageFromItsOwnStartColour) {
    for (bool isUI : {false, true}) {
        engine::World world;
        engine::SceneObject* o = world.createObject("Glow");
        auto* sprite = o->addComponent<engine::SpriteRenderer>();
        auto* image = o->addComponent<engine::ImageWidget>();
        // Both colours are set before the world runs, because the pulse blends from the colour it
        // finds on its target.
        sprite->setColor(kRed);
        image->setColor(kRed);
        auto* c = o->addComponent<ColorChange>();
        c->ActiveColor = kBlue;
        c->lerpSpeed = 2;
        c->isUI = isUI;
        engine::Drawable* target = isUI ? static_cast<engine::Drawable*>(image) : sprite;
        engine::Drawable* other = isUI ? static_cast<engine::Drawable*>(sprite) : image;

        runUntil(world, 2.0);
        EXPECT_EQ(target->color(), kBlue) << "isUI " << isUI;
        // At 3.5 s the factor is 0.5 on the way back, so red is 1 - 0.5; at 4 s the period ends at
        // the starting red.
        runUntil(world, 3.5);
        EXPECT_NEAR(target->color().r, 0.5f, 1e-3);
        runUntil(world, 4.0);
        EXPECT_NEAR(target->color().r, 1, 1e-4);
        EXPECT_NEAR(target->color().b, 0, 1e-4);
        EXPECT_EQ(other->color(), kRed);  // the other drawable is left alone
    }
}

// Either text flag selects the text and takes the image out, but does not take out the sprite,
// which isNotUI turns on by itself. The image is coloured when all three flags are off.
TEST(ColorLoop, FlagsChooseTheTargets) {
    struct Case {
        bool isNotUI, isTxt, isTextUI;
        bool image, sprite, text;  // coloured
    };
    const Case cases[] = {
        {false, false, false, true, false, false}, {true, false, false, false, true, false},
        {false, true, false, false, false, true},  {false, false, true, false, false, true},
        {true, true, false, false, true, true},    {true, true, true, false, true, true},
        {false, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        engine::World world;
        engine::SceneObject* o = world.createObject("Sign");
        auto* image = o->addComponent<engine::ImageWidget>();
        auto* sprite = o->addComponent<engine::SpriteRenderer>();
        auto* text = o->addComponent<engine::Text>();
        auto* loop = o->addComponent<ColorLp>();
        loop->col0 = kRed;
        loop->col1 = kBlue;
        loop->isNotUI = c.isNotUI;
        loop->isTxt = c.isTxt;
        loop->isTextUI = c.isTextUI;
        runUntil(world, 1.5);  // resting at col1
        // Names the failing row by its flags, such as 110 for isNotUI and isTxt without isTextUI.
        const std::string label =
            std::to_string(c.isNotUI) + std::to_string(c.isTxt) + std::to_string(c.isTextUI);
        EXPECT_EQ(image->color(), c.image ? kBlue : kWhite) << label;
        EXPECT_EQ(sprite->color(), c.sprite ? kBlue : kWhite) << label;
        EXPECT_EQ(text->color(), c.text ? kBlue : kWhite) << label;
    }
}

// The wave has length 1.5 and is capped at 1, so the colour rises for 1 s, rests at col1 until 2 s
// and is back at col0 at 3 s. At 2.5 s the factor is 3 - 2.5 = 0.5.
TEST(ColorLoop, OnePeriodLastsThreeSeconds) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Sign");
    auto* image = o->addComponent<engine::ImageWidget>();
    auto* loop = o->addComponent<ColorLp>();
    loop->col0 = kRed;
    loop->col1 = kBlue;
    // This extra frame does not shift the samples below, since runUntil counts from the world's
    // clock.
    world.frame(kDt);
    EXPECT_TRUE(loop->cnLrp);  // Staart ran in the first frame
    struct Case {
        double t;
        float blue;
    };
    for (const Case& c :
         {Case{0.5, 0.5f}, Case{1, 1}, Case{2, 1}, Case{2.5, 0.5f}, Case{3, 0}, Case{3.5, 0.5f}}) {
        runUntil(world, c.t);
        EXPECT_NEAR(image->color().b, c.blue, 1e-3) << c.t;
        // lerpedColor must hold the same blend that was given to the image.
        EXPECT_NEAR(loop->lerpedColor.b, c.blue, 1e-3) << c.t;
    }
}

// The sprite is handled before the text, so a missing sprite renderer ends the step and the text
// stays white even though isTxt is set.
TEST(ColorLoop, AMissingTargetLeavesTheOthersAlone) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Sign");
    auto* text = o->addComponent<engine::Text>();
    auto* loop = o->addComponent<ColorLp>();
    loop->col1 = kBlue;
    loop->isNotUI = true;  // no sprite renderer on the object: the step ends there
    loop->isTxt = true;
    runUntil(world, 1.5);
    EXPECT_EQ(text->color(), kWhite);
}

TEST(PingPongWave, IsZeroForNegativeTimeAndBadLengths) {
    EXPECT_FLOAT_EQ(pingPong(-1, 1), 0);
    // A NaN length must give 0, since a NaN passed on would end up in the blended colours.
    EXPECT_FLOAT_EQ(pingPong(1, std::numeric_limits<float>::quiet_NaN()), 0);
    // On the falling half the value is twice the length minus the time: 3 - 2.5 = 0.5.
    EXPECT_NEAR(pingPong(2.5, 1.5f), 0.5f, 1e-6);
}

}  // namespace
}  // namespace lilyhop
