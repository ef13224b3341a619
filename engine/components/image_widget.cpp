/*
 * Draws a rectangular widget and answers whether a world point lies on it. draw scales the
 * widget's size by the object's transform, has drawFill paint the sprite or plain colour, then
 * lays the border over it. Hit tests use worldSize instead, which leaves out the squash of a
 * turned card.
 */
#include "engine/components/image_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/gfx/rasterizer.h"

namespace engine {

Vec2 ImageWidget::worldCentre() const {
    return object().position().xy();
}

Vec2 ImageWidget::worldSize() const {
    Vec3 s = object().lossyScale();
    // A mirrored object has a negative scale; without fabs its half size would be negative and no
    // point could hit it.
    return {std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

bool ImageWidget::containsWorldPoint(Vec2 p) const {
    // Turn the point into the widget's own frame so rotated widgets hit right.
    Vec2 d = rotateDeg(p - worldCentre(), -object().euler().z);
    Vec2 half = worldSize() * 0.5f;
    return std::fabs(d.x) <= half.x && std::fabs(d.y) <= half.y;
}

void ImageWidget::draw(const DrawContext& context) const {
    const DrawTransform t = drawTransform();
    const Vec2 drawn{size.x * t.scale.x * t.squashX, size.y * t.scale.y * t.squashY};
    drawFill(context, t, drawn);
    if (frameColor.a <= 0) return;
    const Vec2 half{std::fabs(drawn.x) / 2, std::fabs(drawn.y) / 2};
    // Capped at half the smaller side so opposite strips never overlap: a widget drawn 0.1 wide
    // gets strips 0.05 thick.
    const float w = std::min({kFrameWidth, half.x, half.y});
    const Vec2 c = t.position;
    fillRect(context.target, context.view, {c.x, c.y + half.y - w / 2}, {2 * half.x, w},
             frameColor);
    fillRect(context.target, context.view, {c.x, c.y - half.y + w / 2}, {2 * half.x, w},
             frameColor);
    fillRect(context.target, context.view, {c.x - half.x + w / 2, c.y}, {w, 2 * half.y},
             frameColor);
    fillRect(context.target, context.view, {c.x + half.x - w / 2, c.y}, {w, 2 * half.y},
             frameColor);
}

void ImageWidget::drawFill(const DrawContext& context, const DrawTransform& t, Vec2 drawn) const {
    if (!sprite.sprite) {
        fillRect(context.target, context.view, t.position, {std::fabs(drawn.x), std::fabs(drawn.y)},
                 color());
        return;
    }
    const Sprite& s = *sprite.sprite;
    const Vec2 natural = s.worldSize();
    // Guards the divisions below against an empty sprite.
    if (natural.x <= 0 || natural.y <= 0) return;
    Vec2 k{drawn.x / natural.x, drawn.y / natural.y};
    if (preserveAspect) {
        // The smaller factor fits both ways: a 1 by 1 sprite in a 4 by 2 widget gets 2, not 4.
        // copysign keeps any mirroring.
        const float m = std::min(std::fabs(k.x), std::fabs(k.y));
        k = {std::copysign(m, k.x), std::copysign(m, k.y)};
    }
    SpriteDrawParams p;
    // Images are centred on their object whatever the sprite's pivot.
    const Vec2 offset{(s.pivot.x - 0.5f) * natural.x * k.x, (s.pivot.y - 0.5f) * natural.y * k.y};
    // The sprite is placed by its pivot, so the pivot's distance from the centre is added, turned
    // with the widget. A pivot at x = 0 moves the position half a width to the left.
    p.position = t.position + rotateDeg(offset, t.rotationDeg);
    p.rotationDeg = t.rotationDeg;
    p.scale = k;
    p.tint = color();
    drawSprite(context.target, context.view, s, p);
}

}  // namespace engine
