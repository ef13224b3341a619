#pragma once
// Software drawing into an Image through a camera: sprites, flat rectangles
// and pixel-font text. Sampling is nearest-neighbour at target pixel centres,
// so each art pixel becomes a crisp block of target pixels at any scale;
// blending is source-over. Each call draws immediately: callers draw in their
// own sort order. The view's viewport normally has the target's size; pixels
// beyond the target are clipped. Each call works on a DrawTarget (the
// software picture or SDL's renderer) or straight on an Image.
#include <string_view>

#include "engine/base/math.h"
#include "engine/gfx/camera_view.h"
#include "engine/gfx/draw_target.h"
#include "engine/gfx/font.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite_asset.h"

namespace engine {

struct SpriteDrawParams {
    Vec2 position{};        // world point where the sprite's pivot goes
    float rotationDeg = 0;  // about the axis out of the screen, counter-clockwise, about the pivot
    Vec2 scale{1, 1};       // object scale; negative mirrors about the pivot
    // Foreshortening from turning about the vertical (squashX) and horizontal
    // (squashY) axes: the cosine of that angle, computed by the caller;
    // expected in [0, 1] (0 draws nothing; a negative value mirrors).
    // Applied along the sprite's own axes, like scale, before rotationDeg.
    float squashX = 1, squashY = 1;
    // Mirror the art within the sprite's rectangle (the rectangle and pivot stay put).
    bool flipX = false, flipY = false;
    // Multiplies every pixel; tint.a fades the sprite.
    Color tint{1, 1, 1, 1};
};

// Draws sprite. Its world size is sprite.worldSize(scale * squash). Unrotated
// (and half-turned) sprites cover the whole-pixel rectangle of the pixels
// whose centres they hold, their art spread evenly over it.
void drawSprite(DrawTarget& target, const CameraView& view, const Sprite& sprite,
                const SpriteDrawParams& params);
void drawSprite(Image& target, const CameraView& view, const Sprite& sprite,
                const SpriteDrawParams& params);

// Fills the axis-aligned world rectangle centre +- size / 2 with colour
// (blended by colour.a). Covers the target pixels whose centres are inside.
void fillRect(DrawTarget& target, const CameraView& view, Vec2 centre, Vec2 size, Color color);
void fillRect(Image& target, const CameraView& view, Vec2 centre, Vec2 size, Color color);

struct TextDrawParams {
    Vec2 position{};  // world anchor point; see halign and valign
    float size = 1;   // world height of one line (the font's lineHeight)
    Color color{1, 1, 1, 1};
    // Left: lines start at the anchor; Centre: each line is centred on it;
    // Right: lines end at it.
    HAlign halign = HAlign::Left;
    // Top: the first line's capital line is at the anchor; Bottom: the
    // bottom of the last line's descenders; Middle: the capitals are centred
    // (see Font::verticalAnchor).
    VAlign valign = VAlign::Top;
};

// Draws text ('\n' breaks lines). The block is snapped to whole target
// pixels so text stays sharp and steady as it moves.
void drawText(DrawTarget& target, const CameraView& view, const Font& font, std::string_view text,
              const TextDrawParams& params);
void drawText(Image& target, const CameraView& view, const Font& font, std::string_view text,
              const TextDrawParams& params);

}  // namespace engine
