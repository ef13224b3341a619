#include "engine/components/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/image_widget.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/core/world.h"
#include "engine/gfx/rasterizer.h"

namespace engine {
namespace {

const Font* g_font = nullptr;

struct DrawItem {
    Drawable* drawable;
    float z;
    int order;
};

HAlign halignOf(const std::string& a) {
    if (a == "left") return HAlign::Left;
    if (a == "right") return HAlign::Right;
    return HAlign::Centre;
}

VAlign valignOf(const std::string& a) {
    if (a == "top") return VAlign::Top;
    if (a == "bottom") return VAlign::Bottom;
    return VAlign::Middle;
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void drawOne(Image& target, const CameraView& view, Drawable& d) {
    SceneObject& o = d.object();
    Vec3 pos = o.position();
    Vec3 euler = o.euler();
    Vec3 scale = o.lossyScale();
    float squashX = std::cos(euler.y * kDegToRad), squashY = std::cos(euler.x * kDegToRad);
    if (auto* sr = dynamic_cast<SpriteRenderer*>(&d)) {
        if (!sr->sprite.sprite) return;
        SpriteDrawParams p;
        p.position = pos.xy();
        p.rotationDeg = euler.z;
        p.scale = {scale.x, scale.y};
        p.squashX = squashX;
        p.squashY = squashY;
        p.flipX = sr->flipX;
        p.flipY = sr->flipY;
        p.tint = sr->color();
        drawSprite(target, view, *sr->sprite.sprite, p);
    } else if (auto* img = dynamic_cast<ImageWidget*>(&d)) {
        Vec2 size = {img->size.x * scale.x * squashX, img->size.y * scale.y * squashY};
        if (!img->sprite.sprite) {
            fillRect(target, view, pos.xy(), {std::fabs(size.x), std::fabs(size.y)}, img->color());
            return;
        }
        const Sprite& s = *img->sprite.sprite;
        Vec2 natural = s.worldSize();
        if (natural.x <= 0 || natural.y <= 0) return;
        Vec2 k{size.x / natural.x, size.y / natural.y};
        if (img->preserveAspect) {
            float m = std::min(std::fabs(k.x), std::fabs(k.y));
            k = {std::copysign(m, k.x), std::copysign(m, k.y)};
        }
        SpriteDrawParams p;
        // Images are centred on their object whatever the sprite's pivot.
        Vec2 offset{(s.pivot.x - 0.5f) * natural.x * k.x, (s.pivot.y - 0.5f) * natural.y * k.y};
        p.position = pos.xy() + rotateDeg(offset, euler.z);
        p.rotationDeg = euler.z;
        p.scale = k;
        p.tint = img->color();
        drawSprite(target, view, s, p);
    } else if (auto* t = dynamic_cast<Text*>(&d)) {
        if (!g_font || t->text.empty()) return;
        TextDrawParams p;
        p.position = pos.xy();
        p.size = t->fontSize * std::fabs(scale.y) * squashY;
        if (p.size <= 0) return;
        p.color = t->color();
        p.halign = halignOf(t->align);
        p.valign = valignOf(t->valign);
        drawText(target, view, *g_font, t->text, p);
    }
}

}  // namespace

void setDefaultFont(const Font* font) { g_font = font; }
const Font* defaultFont() { return g_font; }

int renderWorld(World& world, Image& target) {
    Canvas::followMainCamera();
    Camera* cam = Camera::main();
    OrthoCamera oc;
    Color bg{0, 0, 0, 1};
    if (cam) {
        Vec3 cp = cam->object().position();
        oc.position = cp.xy();
        oc.halfHeight = cam->halfHeight;
        bg = cam->background;
    }
    target.fill(toRgba8(bg));
    CameraView view(oc, target.width(), target.height());

    std::vector<DrawItem> items;
    int order = 0;
    world.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            auto* d = dynamic_cast<Drawable*>(c.get());
            if (d && d->isActiveAndEnabled()) items.push_back({d, o.position().z, order++});
        }
    });
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.drawable->sortingOrder != b.drawable->sortingOrder)
            return a.drawable->sortingOrder < b.drawable->sortingOrder;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    for (const DrawItem& it : items) drawOne(target, view, *it.drawable);
    (void)multiply;
    return static_cast<int>(items.size());
}

}  // namespace engine
