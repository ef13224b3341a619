// The scene renderer draws drawables in order through the main camera.
#include <gtest/gtest.h>

#include "engine/components/camera.h"
#include "engine/components/image_widget.h"
#include "engine/components/scene_renderer.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_asset.h"

using namespace engine;

namespace {

Sprite solid(Rgba8 c, int w, int h, float ppu) {
    Sprite s;
    s.name = "solid";
    s.image = Image(w, h, c);
    s.pixelsPerUnit = ppu;
    return s;
}

}  // namespace

TEST(SceneRendererTest, SpriteSizeFollowsPixelsPerUnitScaleAndPivot) {
    World world;
    auto* cam = world.createObject("Cam")->addComponent<Camera>();
    cam->halfHeight = 8;  // 16 units over 160 px: 10 px per unit
    cam->background = {0, 0, 0, 1};
    Sprite red = solid({255, 0, 0, 255}, 10, 10, 10);  // 1 x 1 unit at scale 1
    SceneObject* o = world.createObject("Red");
    o->setLocalScale({2, 1, 1});  // 2 x 1 units = 20 x 10 px, centred on the origin
    o->addComponent<SpriteRenderer>()->sprite = SpriteRef{"solid", &red};
    Image frame(90, 160);
    EXPECT_EQ(renderWorld(world, frame), 1);
    EXPECT_EQ(frame.pixel(45, 80).r, 255);
    EXPECT_EQ(frame.pixel(35, 80).r, 255);
    EXPECT_EQ(frame.pixel(33, 80).r, 0);  // outside the 20 px width
    EXPECT_EQ(frame.pixel(45, 74).r, 0);  // outside the 10 px height
}

TEST(SceneRendererTest, HigherDepthDrawsOnTopAndDisabledDrawsNothing) {
    World world;
    world.createObject("Cam")->addComponent<Camera>()->halfHeight = 8;
    Sprite red = solid({255, 0, 0, 255}, 10, 10, 10), blue = solid({0, 0, 255, 255}, 10, 10, 10);
    SceneObject* front = world.createObject("Front");
    front->setLocalPosition({0, 0, 90});
    front->addComponent<SpriteRenderer>()->sprite = SpriteRef{"b", &blue};
    SceneObject* back = world.createObject("Back");
    back->addComponent<SpriteRenderer>()->sprite = SpriteRef{"r", &red};
    Image frame(90, 160);
    renderWorld(world, frame);
    EXPECT_EQ(frame.pixel(45, 80).b, 255);
    front->getComponent<SpriteRenderer>()->setEnabled(false);
    renderWorld(world, frame);
    EXPECT_EQ(frame.pixel(45, 80).r, 255);
    // An image widget without a sprite is a flat panel of its size.
    SceneObject* panel = world.createObject("Panel");
    panel->setLocalPosition({0, 0, 99});
    auto* img = panel->addComponent<ImageWidget>();
    img->size = {4, 1};
    img->setColor({0, 1, 0, 1});
    renderWorld(world, frame);
    EXPECT_EQ(frame.pixel(45 + 15, 80).g, 255);
    EXPECT_NE(frame.pixel(45 + 25, 80).g, 255);  // the background
}
