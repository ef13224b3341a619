#include "engine/gfx/rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/blit.h"
#include "engine/gfx/draw_target.h"

namespace engine {
namespace {

// cos and sin of an angle in degrees, exact for multiples of 90 so that
// quarter turns map pixels onto pixels with no skew.
void cosSinDeg(double deg, double& c, double& s) {
    const double turns = deg / 90.0;
    if (turns == std::floor(turns) && std::abs(turns) < 1e6) {
        static constexpr double kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
        const int q = ((static_cast<int>(turns) % 4) + 4) % 4;
        c = kCos[q];
        s = kSin[q];
        return;
    }
    c = std::cos(deg * (3.14159265358979323846 / 180));
    s = std::sin(deg * (3.14159265358979323846 / 180));
}

}  // namespace

void drawSprite(DrawTarget& target, const CameraView& view, const Sprite& sprite,
                const SpriteDrawParams& p) {
    const double w = sprite.image.width(), h = sprite.image.height();
    const double ppu = sprite.pixelsPerUnit, px = sprite.pivot.x, py = sprite.pivot.y;
    // Texel (u right, v down) to the sprite's local frame (world units, y up,
    // origin at the pivot), with flips mirroring inside the rectangle.
    const double fx = (p.flipX ? -1 : 1) / ppu;
    const double gx = (p.flipX ? w - px * w : -px * w) / ppu;
    const double fy = (p.flipY ? 1 : -1) / ppu;
    const double gy = (p.flipY ? -py * h : h - py * h) / ppu;
    const double sx = double{p.scale.x} * p.squashX, sy = double{p.scale.y} * p.squashY;
    const double A = sx * fx, B = sx * gx, C = sy * fy, D = sy * gy;
    double cs, sn;
    cosSinDeg(p.rotationDeg, cs, sn);
    // Local -> world (rotate, translate) -> viewport pixels (y flips).
    const OrthoCamera& cam = view.camera();
    const double kx = view.pixelsPerUnitX(), ky = view.pixelsPerUnitY();
    detail::TexelToTarget m;
    m.a = kx * cs * A;
    m.b = -kx * sn * C;
    m.tx = kx * (cs * B - sn * D + (double{p.position.x} - cam.position.x) + cam.halfWidth());
    m.c = -ky * sn * A;
    m.d = -ky * cs * C;
    m.ty = ky * ((double{cam.position.y} - p.position.y) + cam.halfHeight - (sn * B + cs * D));
    const Rgba8 tint = toRgba8(p.tint);
    if (tint.a == 0 || sprite.image.empty()) return;
    target.drawImage(sprite.image, m, tint);
}

void fillRect(DrawTarget& target, const CameraView& view, Vec2 centre, Vec2 size, Color color) {
    const Rgba8 c = toRgba8(color);
    if (c.a == 0 || target.width() <= 0 || target.height() <= 0) return;
    const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    const Vec2 topLeft = view.worldToPixel({centre.x - half.x, centre.y + half.y});
    const Vec2 bottomRight = view.worldToPixel({centre.x + half.x, centre.y - half.y});
    // Pixels whose centres lie in [left, right) x [top, bottom), clipped.
    const PixelSpan sx = snappedSpan(topLeft.x, bottomRight.x),
                    sy = snappedSpan(topLeft.y, bottomRight.y);
    auto clip = [](long long v, int limit) {
        return static_cast<int>(std::clamp<long long>(v, 0, limit));
    };
    const int x0 = clip(sx.begin, target.width()), x1 = clip(sx.end, target.width());
    const int y0 = clip(sy.begin, target.height()), y1 = clip(sy.end, target.height());
    if (x0 < x1 && y0 < y1) target.fillPixels(x0, y0, x1, y1, c);
}

void drawSprite(Image& target, const CameraView& view, const Sprite& sprite,
                const SpriteDrawParams& params) {
    ImageTarget t(target);
    drawSprite(t, view, sprite, params);
}

void fillRect(Image& target, const CameraView& view, Vec2 centre, Vec2 size, Color color) {
    ImageTarget t(target);
    fillRect(t, view, centre, size, color);
}

void drawText(Image& target, const CameraView& view, const Font& font, std::string_view text,
              const TextDrawParams& params) {
    ImageTarget t(target);
    drawText(t, view, font, text, params);
}

}  // namespace engine
