/*
 * Turns the widget's text, transform and alignment names into one rasterizer call; an unrecognised
 * alignment name falls back to centre or middle.
 */
#include "engine/components/text.h"

#include <cmath>

#include "engine/gfx/rasterizer.h"

namespace engine {

void Text::draw(const DrawContext& context) const {
    if (!context.font || text.empty()) return;
    const DrawTransform t = drawTransform();
    TextDrawParams p;
    p.position = t.position;
    p.size = fontSize * std::fabs(t.scale.y) * t.squashY;
    // The negated test also rejects a NaN size, which size <= 0 would let through.
    if (!(p.size > 0)) return;
    p.color = color();
    p.halign = align == "left" ? HAlign::Left : align == "right" ? HAlign::Right : HAlign::Centre;
    p.valign = valign == "top" ? VAlign::Top : valign == "bottom" ? VAlign::Bottom : VAlign::Middle;
    drawText(context.target, context.view, *context.font, text, p);
}

}  // namespace engine
