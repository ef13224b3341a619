// drawText from rasterizer.h: lays glyphs out line by line without allocating
// and blits each glyph image as an axis-aligned block.
#include <cmath>

#include "engine/gfx/blit.h"
#include "engine/gfx/draw_target.h"
#include "engine/gfx/rasterizer.h"

namespace engine {

void drawText(DrawTarget& target, const CameraView& view, const Font& font, std::string_view text,
              const TextDrawParams& p) {
    if (text.empty() || !(p.size > 0)) return;
    const TextSize size = font.measure(text);
    const float fontPx = p.size / font.lineHeight();  // world units per font pixel
    const float alignX = p.halign == HAlign::Left ? 0.0f : p.halign == HAlign::Centre ? 0.5f : 1.0f;
    const Vec2 blockTopLeft{p.position.x - alignX * size.width * fontPx,
                            p.position.y + font.verticalAnchor(size, p.valign) * fontPx};
    const Vec2 origin = view.worldToPixel(blockTopLeft);
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    const double ox = std::round(origin.x), oy = std::round(origin.y);
    const double sx = double{fontPx} * view.pixelsPerUnitX(),
                 sy = double{fontPx} * view.pixelsPerUnitY();
    const Rgba8 tint = toRgba8(p.color);
    if (tint.a == 0) return;

    std::size_t start = 0;
    int lineTop = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Same rule as Font::layout: each line aligned within the block, on whole font pixels.
        const int slack = size.width - font.lineWidth(line);
        int pen = p.halign == HAlign::Left ? 0 : p.halign == HAlign::Centre ? slack / 2 : slack;
        for (char ch : line) {
            const Glyph& g = font.glyphFor(ch);
            detail::TexelToTarget m;
            m.a = sx;
            m.d = sy;
            m.tx = ox + pen * sx;
            m.ty = oy + lineTop * sy;
            if (!g.image.empty()) target.drawImage(g.image, m, tint);
            pen += g.advance;
        }
        lineTop += font.lineHeight();
        start = end + 1;
    }
}

}  // namespace engine
