/*
 * Stretches a sprite over the main camera's view. Each axis gets its own factor, so the sprite's
 * proportions are not kept.
 */
#include "game/effects/SprtResize.h"

#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/scene_object.h"
#include "engine/gfx/sprite_asset.h"

namespace lilyhop {

void SprtResize::Resize() {
    engine::SceneObject& o = object();
    auto* renderer = o.getComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    // The scale goes back to 1 before the checks below, so an early return leaves the sprite at
    // its natural size.
    o.setLocalScale({1, 1, 1});
    const engine::Sprite* sprite = renderer->sprite.sprite;
    engine::Camera* camera = engine::Camera::main(world());
    if (!sprite || !camera) return;

    const engine::Vec2 size = sprite->worldSize({1, 1});
    const engine::ScreenSize screen = engine::screenSize(world());
    if (size.x <= 0 || size.y <= 0 || screen.width <= 0 || screen.height <= 0) return;
    const float viewHeight = 2 * camera->halfHeight;
    // Half-height 5 on a 1920 x 1080 screen gives a view 10 high and about 17.78 wide.
    const float viewWidth = viewHeight * static_cast<float>(screen.width) / screen.height;
    engine::Vec3 scale = o.localScale();
    scale.x = viewWidth / size.x;
    o.setLocalScale(scale);
    scale.y = viewHeight / size.y;
    o.setLocalScale(scale);
}

}  // namespace lilyhop
