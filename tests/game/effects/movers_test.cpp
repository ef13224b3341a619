// Self-removal, slides, scalers, faders and the spinner.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "effects_test_kit.h"
#include "engine/components/image_widget.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/world.h"
#include "game/effects/AutoDelete.h"
#include "game/effects/AutoMove.h"
#include "game/effects/AutoTurnOffImage.h"
#include "game/effects/Effect_Scale.h"
#include "game/effects/MyDelete.h"
#include "game/effects/MyFaScript.h"
#include "game/effects/MyRotScript.h"
#include "game/effects/PingPongScale.h"

namespace lilyhop {
namespace {

using effectstest::countNamed;
using effectstest::kDt;
using effectstest::runFor;

// Components that remove, move, scale, fade or spin their own object are checked here against the
// clock. The usual pattern is to set the fields, run one frame in which the component starts, and
// then run to just before or after a moment of interest. Delays and durations count from that
// start frame, not from the object's creation, so the checks depend on keeping it apart from the
// measured time.
TEST(SelfRemoval, EachRemoverEndsItsObjectOnTime) {
    struct Case {
        const char* name;
        std::function<void(engine::SceneObject&)> attach;  // lifetime 1.5 s
    };
    const Case cases[] = {
        {"AutoDelete",
         [](engine::SceneObject& o) { o.addComponent<AutoDelete>()->deleteTime = 1.5f; }},
        {"MyDelete",
         [](engine::SceneObject& o) { o.addComponent<MyDelete>()->destroyTime = 1.5f; }},
        {"Effect_Scale",
         [](engine::SceneObject& o) {
             auto* e = o.addComponent<Effect_Scale>();
             e->time = 1.5f;
             e->shouldDestroy = true;
         }},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the clock and the objects of one remover away from the
        // next.
        engine::World world;
        engine::SceneObject* o = world.createObject("Shell");
        c.attach(*o);
        // The reference can still be asked after the object is gone and then gives null, whereas
        // the raw pointer would dangle.
        const engine::ObjectRef ref = o;
        world.frame(kDt);  // start step
        // 1.49 s after the start step the deadline is one frame away; the single frame that
        // follows reaches 1.5.
        runFor(world, 1.49);
        EXPECT_TRUE(ref.get()) << c.name;
        world.frame(kDt);
        EXPECT_FALSE(ref.get()) << c.name;
    }
}

TEST(SelfRemoval, AZeroTimeEndsTheObjectInItsFirstFrame) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Shell");
    o->addComponent<AutoDelete>()->deleteTime = 0;
    const engine::ObjectRef ref = o;
    // The start frame is enough here: a deadline of 0 is already due when it is set.
    world.frame(kDt);
    EXPECT_FALSE(ref.get());
}

TEST(SelfRemoval, APauseHoldsTheDeadline) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Shell");
    o->addComponent<AutoDelete>()->deleteTime = 0.5f;
    const engine::ObjectRef ref = o;
    world.frame(kDt);
    world.setTimeScale(0);
    // runFor counts unscaled time, so two seconds of frames do run while game time stands still.
    // That is four times the lifetime, and the object must survive it.
    runFor(world, 2.0);
    EXPECT_TRUE(ref.get());
    world.setTimeScale(1);
    // No lifetime was used up during the pause, so the full half second is still to run.
    runFor(world, 0.5);
    EXPECT_FALSE(ref.get());
}

TEST(EffectScale, ScalesToTheAmountOrToTheCustomPair) {
    struct Case {
        bool custom;
        float x, y;
    };
    // Both cases set the single amount and the custom pair, so isCustom alone decides which of
    // them counts.
    for (const Case& c : {Case{false, 2.5f, 2.5f}, Case{true, 0.5f, 3}}) {
        engine::World world;
        engine::SceneObject* o = world.createObject("Pop");
        auto* e = o->addComponent<Effect_Scale>();
        e->time = 1;
        e->scaleAmount = 2.5f;
        e->custom_Xamnt = 0.5f;
        e->custom_Yamnt = 3;
        e->isCustom = c.custom;
        world.frame(kDt);
        runFor(world, 0.5);  // linear: halfway from 1 (0.01 s is the start frame)
        // For the plain case this expects 1 + 1.5 x 0.5 = 1.75, and for the custom one 1 - 0.5 x
        // 0.5 = 0.75.
        EXPECT_NEAR(o->localScale().x, 1 + (c.x - 1) * 0.5f, 0.02f);
        runFor(world, 0.6);
        EXPECT_NEAR(o->localScale().x, c.x, 1e-5) << "custom " << c.custom;
        EXPECT_NEAR(o->localScale().y, c.y, 1e-5) << "custom " << c.custom;
        EXPECT_FALSE(o->isBeingDestroyed());  // shouldDestroy is off
    }
}

class AutoMoveTest : public ::testing::Test {
  protected:
    // The mover is returned before its first frame, so a test can still set further fields such as
    // the sound. The moves are offsets: from (1, 2) the slide ends at (1 - 4, 2 + 1) = (-3, 3).
    AutoMove* mover() {
        engine::SceneObject* o = world.createObject("Banner");
        o->setPosition({1, 2, 0});
        auto* m = o->addComponent<AutoMove>();
        m->delay = 0.5f;
        m->xMov = -4;
        m->yMov = 1;
        m->time = 1;
        return m;
    }
    effectstest::AssetKit kit;
    engine::World world;
};

TEST_F(AutoMoveTest, SlidesAfterTheDelayAndWhooshesAsItStarts) {
    AutoMove* m = mover();
    m->SFX_WhooshEffect = kit.make("Whoosh");
    // The start frame is part of this half second, so the delay has one frame left and nothing has
    // moved yet.
    runFor(world, 0.5);
    EXPECT_EQ(m->object().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(countNamed(world, "Whoosh"), 0);
    runFor(world, 0.02);
    EXPECT_EQ(countNamed(world, "Whoosh"), 1);
    runFor(world, 1.0);
    EXPECT_NEAR(m->object().position().x, -3, 1e-5);
    EXPECT_NEAR(m->object().position().y, 3, 1e-5);
}

TEST_F(AutoMoveTest, WithoutAWhooshItStillSlides) {
    AutoMove* m = mover();
    // The banner is already counted here, so an equal count later means that the unset sound
    // spawned nothing.
    const std::size_t objects = world.objectCount();
    runFor(world, 1.6);
    EXPECT_NEAR(m->object().position().x, -3, 1e-5);
    EXPECT_EQ(world.objectCount(), objects);
}

TEST(AutoTurnOffImage, HidesTheImageAtStart) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Hint");
    auto* image = o->addComponent<engine::ImageWidget>();
    o->addComponent<AutoTurnOffImage>();
    world.frame(kDt);
    EXPECT_FALSE(image->enabled());
}

TEST(PingPongScale, PulsesThereAndBackWithoutEnd) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Star");
    auto* p = o->addComponent<PingPongScale>();
    p->xScale = 2;
    p->yScale = 3;
    p->speed = 0.5f;
    p->delay = 1;
    world.frame(kDt);
    runFor(world, 0.99);  // still waiting: the pulse starts 1 s after the start step
    EXPECT_EQ(o->localScale(), (engine::Vec3{1, 1, 1}));
    // speed is the time for one way, so 0.99 + 0.51 s covers the 1 s delay and one full way out.
    runFor(world, 0.51);  // one half: at the far end
    EXPECT_NEAR(o->localScale().x, 2, 1e-4);
    EXPECT_NEAR(o->localScale().y, 3, 1e-4);
    runFor(world, 0.5);  // back
    EXPECT_NEAR(o->localScale().x, 1, 1e-4);
    // A full cycle takes 1 s, so the last quarter second is half of a way out: 1 + (2 - 1) x 0.5 =
    // 1.5.
    runFor(world, 2.25);  // 2.25 cycles later: halfway out again
    EXPECT_NEAR(o->localScale().x, 1.5f, 1e-3);
}

TEST(MyFaScript, FadesAfterItsDelay) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Ghost");
    auto* sprite = o->addComponent<engine::SpriteRenderer>();
    auto* f = o->addComponent<MyFaScript>();
    f->dely = 0.5f;
    f->disappearTime = 2;
    world.frame(kDt);
    runFor(world, 0.5);
    EXPECT_FLOAT_EQ(sprite->color().a, 1);
    // One of the two fading seconds has passed, so the alpha is half gone.
    runFor(world, 1.0);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-3);
    // This runs 0.1 s past the end of the fade, where the alpha must rest at 0 and not go below
    // it.
    runFor(world, 1.1);
    EXPECT_FLOAT_EQ(sprite->color().a, 0);
}

TEST(MyRotScript, SpinsOneTurnPerTime) {
    engine::World world;
    engine::SceneObject* o = world.createObject("Wheel");
    o->addComponent<MyRotScript>()->time = 2;
    world.frame(kDt);  // the spin starts here
    // The time is read after the start frame so that it marks angle 0; read earlier, every
    // expected angle would be one frame off.
    const double t0 = world.time();
    struct Case {
        double at;      // seconds into the spin
        float degrees;  // angle then (one turn = 360, restarting at each turn)
    };
    // The times must rise, since the world only runs forward between cases. At 2 s per turn, 2.5 s
    // is 1.25 turns and reads 90, and 5 s is 2.5 turns and reads 180.
    for (const Case& c :
         {Case{0.5, 90}, Case{1.0, 180}, Case{1.5, 270}, Case{2.5, 90}, Case{5.0, 180}}) {
        // Only the time still missing is run, so small frame errors don't add up from case to
        // case.
        runFor(world, c.at - (world.time() - t0));
        EXPECT_NEAR(o->localEuler().z, c.degrees, 0.05f) << c.at;
    }
}

}  // namespace
}  // namespace lilyhop
