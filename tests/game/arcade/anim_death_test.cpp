// The road death and drowning animations, the arrival frames and the
// spinning death effect.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/components/image_widget.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/world.h"
#include "game/arcade/FrgDeth.h"
#include "game/arcade/FrgDthUI.h"
#include "game/arcade/FrgDthUI_Rvr.h"
#include "game/arcade/FrgSuccess_New.h"
#include "game/arcade/shared_state.h"
#include "popup_test_kit.h"

namespace lilyhop {
namespace {

using showtest::countNamed;
using showtest::runFor;

// 100 frames per second keeps the frame times on round numbers.
constexpr float kDt = 0.01f;
// Seconds each sprite stays up, ten frames of kDt.
constexpr float kItvl = 0.1f;

// The editor field `name` of a component, as a scene file would set it.
template <class V>
V& editorField(engine::Component& c, const std::string& name) {
    // Looked up by name at run time, so a misspelt or renamed field shows up here as an exception
    // instead of a null pointer.
    const engine::FieldInfo* f = c.type().findField(name);
    if (!f) throw std::runtime_error("no editor field " + name);
    // The cast is unchecked: V must be the field's real type.
    return *static_cast<V*>(f->address(c));
}

// One death animation under test, road or river, seen through what they share.
struct DeathCase {
    // Also selects the component: road() compares it with "road", and any other name means the
    // river.
    const char* name;
    // At most 16, the number of sprites SetUp creates.
    int frames;
    float raise;      // y above the place of death
    bool copiesFade;  // fdeFrg copied at the end
    // gtest finds this through the argument's type and prints the name instead of the raw bytes of
    // the struct.
    friend void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }
};

class DeathAnimTest : public ::testing::TestWithParam<DeathCase> {
  protected:
    void SetUp() override {
        engine::SceneObject* o = world.createObject("DeathAnim");
        image = o->addComponent<engine::ImageWidget>();
        // A sprite that is not part of the animation, so that finding sprites[0] later proves the
        // animation set it.
        image->sprite = kit.sprite("idle");
        const engine::TemplateRef fade = kit.make("Fade");
        for (int i = 0; i < 16; ++i) sprites.push_back(kit.sprite("f" + std::to_string(i)));
        // The frames are set through the editor field names sprt0, sprt1, ...
        engine::Component* a = road() ? static_cast<engine::Component*>(o->addComponent<FrgDthUI>())
                                      : o->addComponent<FrgDthUI_Rvr>();
        for (int i = 0; i < GetParam().frames; ++i) {
            editorField<engine::SpriteRef>(*a, "sprt" + std::to_string(i)) = sprites[i];
        }
        editorField<float>(*a, "sprtItvl") = kItvl;
        editorField<engine::TemplateRef>(*a, "fdeFrg") = fade;
    }

    bool road() const { return std::string(GetParam().name) == "road"; }
    // Asks for a death the way the game does, through the session record: a position and a flag.
    // The road and river records name their flags differently.
    void request(engine::Vec3 at) {
        if (road()) {
            world.session().record<FrgDthUIRecord>().plyFrgDthAnima = true;
            world.session().record<FrgDthUIRecord>().plyFrgDthAnimaPosit = at;
        } else {
            world.session().record<FrgDthUI_RvrRecord>().plyFrgDthAnimaRvr = true;
            world.session().record<FrgDthUI_RvrRecord>().plyFrgDthAnimaPosit = at;
        }
    }
    // True until the component has seen the flag and cleared it.
    bool pending() const {
        return road() ? world.session().record<FrgDthUIRecord>().plyFrgDthAnima
                      : world.session().record<FrgDthUI_RvrRecord>().plyFrgDthAnimaRvr;
    }

    // Declared before world, so it is destroyed after it.
    showtest::AssetKit kit;
    engine::World world;
    engine::ImageWidget* image = nullptr;
    std::vector<engine::SpriteRef> sprites;
};

// Counted from the frame that sees the flag, the first sprite appears at 0.05 s and the image
// hides at 0.05 + frames * 0.1, which is 1.65 s for the road and 0.95 s for the river.
TEST_P(DeathAnimTest, PlacesThenPlaysEveryFrameAndHidesAgain) {
    const DeathCase& c = GetParam();
    // This frame has to come before the request, because a flag already set at start is cleared
    // without playing.
    world.frame(kDt);  // start: image hidden
    EXPECT_FALSE(image->enabled());

    request({2, -3, 5});
    world.frame(kDt);  // the frame in which the flag is seen
    EXPECT_FALSE(pending());
    engine::SceneObject& o = image->object();
    EXPECT_NEAR(o.position().x, 2, 1e-5);
    EXPECT_NEAR(o.position().y, -3 + c.raise, 1e-5);
    EXPECT_FALSE(image->enabled());

    runFor(world, 0.04, kDt);  // 0.04 s after the flag was seen
    EXPECT_FALSE(image->enabled());
    world.frame(kDt);  // 0.05 s
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite, sprites[0]);
    for (int i = 1; i < c.frames; ++i) {
        // Each check lands on the frame in which the sprite is due to change, 0.15 s, 0.25 s and
        // so on, so a change that comes a frame late fails.
        runFor(world, kItvl, kDt);
        ASSERT_EQ(image->sprite, sprites[i]) << "frame " << i;
        ASSERT_TRUE(image->enabled());
    }
    // The last sprite is still showing, and the copy may only appear once it is over. The zero
    // also shows that the template itself is not counted.
    EXPECT_EQ(countNamed(world, "Fade"), 0);
    runFor(world, kItvl, kDt);  // 0.05 + frames x interval: the end
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(countNamed(world, "Fade"), c.copiesFade ? 1 : 0);
    if (c.copiesFade) {
        engine::SceneObject* fade = world.findByPath("Fade");
        // The copy appears at the raised place, y = -2.75 for the road, not at the position
        // requested.
        EXPECT_NEAR(fade->position().y, -3 + c.raise, 1e-5);
    }

    // Back to idle: a second death plays again.
    request({0, 1, 0});
    // One frame to see the flag and 0.05 s until the first sprite.
    runFor(world, 0.06, kDt);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite, sprites[0]);
}

TEST_P(DeathAnimTest, AFlagLeftFromTheLastSceneIsClearedAtStart) {
    request({2, -3, 0});
    // The river animation would be over and hidden again within this second, so the hidden image
    // alone proves little; the position still at zero shows that nothing was played.
    runFor(world, 1.0, kDt);
    EXPECT_FALSE(pending());
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->object().position(), (engine::Vec3{0, 0, 0}));
}

// The lambda ends the test names in road and river instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(RoadAndRiver, DeathAnimTest,
                         ::testing::Values(DeathCase{"road", 16, 0.25f, true},
                                           DeathCase{"river", 9, 0.0f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

class ArrivalTest : public ::testing::Test {
  protected:
    // Call it once per test: sprites are appended to frames but read back by index, so a second
    // call would hand out the first call's sprites again.
    FrgSuccess_New* arrival(bool titleFrog) {
        engine::SceneObject* o = world.createObject("Arrival");
        renderer = o->addComponent<engine::SpriteRenderer>();
        renderer->sprite = kit.sprite("idle");
        auto* a = o->addComponent<FrgSuccess_New>();
        for (int i = 0; i < FrgSuccess_New::kFrameCount; ++i) {
            frames.push_back(kit.sprite("a" + std::to_string(i)));
            editorField<engine::SpriteRef>(*a, "sprt" + std::to_string(i)) = frames[i];
        }
        a->sprtItvl = kItvl;
        a->isTitFrg = titleFrog;
        return a;
    }

    showtest::AssetKit kit;
    engine::World world;
    engine::SpriteRenderer* renderer = nullptr;
    std::vector<engine::SpriteRef> frames;
};

TEST_F(ArrivalTest, ShowsTheFirstFrameAtOnceAndKeepsTheSixth) {
    arrival(false);
    world.frame(kDt);
    EXPECT_EQ(renderer->sprite, frames[0]);
    for (int i = 1; i < 6; ++i) {
        runFor(world, kItvl, kDt);
        ASSERT_EQ(renderer->sprite, frames[i]) << i;
    }
    // Twenty more intervals, enough to show that the sixth sprite stays and the renderer is not
    // switched off as the death image is.
    runFor(world, 2.0, kDt);
    EXPECT_EQ(renderer->sprite, frames[5]);
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(ArrivalTest, TitleFrogWaitsTwoSeconds) {
    FrgSuccess_New* a = arrival(true);
    // This run and the next end at 1.99 s and 2.01 s, a frame either side of the two second wait.
    runFor(world, 1.99, kDt);
    EXPECT_EQ(renderer->sprite.name, "idle");
    runFor(world, 0.02, kDt);
    EXPECT_EQ(renderer->sprite, frames[0]);
    // Called directly here; it hides the renderer at once, without another frame.
    a->EndAnima();
    EXPECT_FALSE(renderer->enabled());
}

TEST(SpinningDeath, SpinsThreeTurnsThenSwapsToTheFadePart) {
    engine::World world;
    engine::SceneObject* spinner = world.createObject("Spin");
    engine::SceneObject* after = world.createObject("After");
    auto* d = world.createObject("Death")->addComponent<FrgDeth>();
    d->mainAnim = spinner;
    d->fdeFrog = after;

    // The first frame switches the fade part off; the test never does so itself.
    world.frame(kDt);
    EXPECT_FALSE(after->activeSelf());
    runFor(world, 0.25, kDt);
    // The angle is the unwrapped sum of the turns, 1080, so it tells three turns from none.
    EXPECT_NEAR(spinner->localEuler().z, 3 * 360.0f, 1e-3);
    EXPECT_TRUE(spinner->activeSelf());
    runFor(world, 0.6, kDt);  // 0.86 s
    EXPECT_FALSE(after->activeSelf());
    // With the check before it, this places the swap between 0.86 s and 0.91 s, long after the
    // spinning has reached its three turns.
    runFor(world, 0.05, kDt);  // 0.91 s
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_TRUE(after->activeSelf());
}

}  // namespace
}  // namespace lilyhop
