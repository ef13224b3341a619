/*
 * Copies the object's transform, the flips and the tint into one parameter set and hands it to the
 * rasterizer; without a sprite it returns before reading the transform.
 */
#include "engine/components/sprite_renderer.h"

#include "engine/gfx/rasterizer.h"

namespace engine {

void SpriteRenderer::draw(const DrawContext& context) const {
    if (!sprite.sprite) return;
    const DrawTransform t = drawTransform();
    SpriteDrawParams p;
    p.position = t.position;
    p.rotationDeg = t.rotationDeg;
    p.scale = t.scale;
    p.squashX = t.squashX;
    p.squashY = t.squashY;
    p.flipX = flipX;
    p.flipY = flipY;
    p.tint = color();
    drawSprite(context.target, context.view, *sprite.sprite, p);
}

}  // namespace engine
