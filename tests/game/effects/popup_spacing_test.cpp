// Pop-up placement: inside the camera's view sideways, and never over a
// pop-up placed before it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects_test_kit.h"
#include "engine/components/camera.h"
#include "engine/components/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/effects/PopUpSpacing.h"

namespace lilyhop {
namespace {

using effectstest::kDt;

// Puts pop-ups one at a time into a world with a single camera and checks where each one comes to
// rest. popUp fills in the text and size before it adds PopUpSpacing, then runs one frame, so the
// returned component can be asked for its place and box at once. The cases share that world, so
// pop-ups still alive count as occupied room for the next one.
class PopUpSpacingTest : public ::testing::Test {
  protected:
    PopUpSpacingTest() {
        // A view 4.5 units to each side of x 0 (half height 8).
        world.createObject("Camera")->addComponent<engine::Camera>()->halfHeight = 8;
    }
    PopUpSpacing* popUp(const std::string& text, engine::Vec3 at, float size = 0.5f) {
        engine::SceneObject* o = world.createObject("PopUp");
        o->setPosition(at);
        auto* t = o->addComponent<engine::Text>();
        t->text = text;
        t->fontSize = size;
        auto* p = o->addComponent<PopUpSpacing>();
        world.frame(kDt);
        return p;
    }
    // Boxes are centred on their positions, so they overlap when the centres are nearer than half
    // the summed sizes on both axes. The strict comparison lets boxes that just touch count as
    // separate.
    static bool overlap(const PopUpSpacing& a, const PopUpSpacing& b) {
        const engine::Vec3 p = a.object().position(), q = b.object().position();
        const engine::Vec2 s = a.boxSize(), t = b.boxSize();
        return std::fabs(p.x - q.x) < (s.x + t.x) / 2 && std::fabs(p.y - q.y) < (s.y + t.y) / 2;
    }
    engine::World world;
};

TEST_F(PopUpSpacingTest, APopUpAtTheScreenEdgeIsMovedInsideTheView) {
    for (float x : {-6.0f, 4.4f}) {
        PopUpSpacing* p = popUp("NEAR MISS!", {x, 2, 0});
        const float half = p->boxSize().x / 2;
        // With a half width over 1, the pop-up asked for at 4.4 would reach past 5.4, so it has to
        // move.
        EXPECT_GT(half, 1);
        EXPECT_GE(p->object().position().x - half, -4.5f);
        EXPECT_LE(p->object().position().x + half, 4.5f);
        EXPECT_FLOAT_EQ(p->object().position().y, 2);
        world.destroy(&p->object());
        world.frame(kDt);
    }
    PopUpSpacing* middle = popUp("+1", {1, 0, 0});
    EXPECT_FLOAT_EQ(middle->object().position().x, 1);  // room enough: not moved
}

TEST_F(PopUpSpacingTest, PopUpsCopiedAtOnePointStackWithoutCoveringEachOther) {
    PopUpSpacing* one = popUp("+1", {0, 3, 0}, 0.45f);
    PopUpSpacing* three = popUp("+2 x3", {0, 3, 0});
    // Starts a little right of and above the other two, yet must still end higher than both.
    PopUpSpacing* miss = popUp("NEAR MISS!", {0.5f, 3.1f, 0});
    EXPECT_FLOAT_EQ(one->object().position().y, 3);
    EXPECT_GT(three->object().position().y, 3);
    EXPECT_GT(miss->object().position().y, three->object().position().y);
    EXPECT_FALSE(overlap(*one, *three) || overlap(*one, *miss) || overlap(*three, *miss));
    // Once one is gone, its place is free again.
    world.destroy(&one->object());
    world.frame(kDt);
    EXPECT_FLOAT_EQ(popUp("+1", {0, 3, 0}, 0.45f)->object().position().y, 3);
}

}  // namespace
}  // namespace lilyhop
