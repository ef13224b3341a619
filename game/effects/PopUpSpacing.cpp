#include "game/effects/PopUpSpacing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/components/camera.h"
#include "engine/components/scene_renderer.h"
#include "engine/components/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"

namespace lilyhop {

namespace {

// Pop-ups placed and not yet destroyed (each leaves in its onDestroy), kept
// in the session of their world.
struct PlacedPopUps {
    std::vector<PopUpSpacing*> list;
};

std::vector<PopUpSpacing*>& placed(engine::Session& session) {
    return session.record<PlacedPopUps>().list;
}

// A character of the pixel font is about this many line heights wide.
constexpr float kCharWidthEstimate = 0.6f;

}  // namespace

engine::Vec2 PopUpSpacing::boxSize() const {
    const engine::Text* text = object().getComponent<engine::Text>();
    if (!text || text->text.empty()) return {0, 0};
    const engine::Vec3 scale = object().lossyScale();
    const float line = text->fontSize * std::fabs(scale.y);
    float width = text->text.size() * kCharWidthEstimate * line;
    if (const engine::Font* font = engine::defaultFont(world())) {
        const engine::TextSize ink = font->measure(text->text);
        const float px = text->fontSize / font->lineHeight();
        width = ink.width * px * std::fabs(scale.x);
        return {width, ink.height * px * std::fabs(scale.y)};
    }
    return {width, line};
}

void PopUpSpacing::onEnable() {
    // Placed once, as it is copied: it is drawn in the frame it appears.
    if (placed_) return;
    placed_ = true;
    engine::SceneObject& o = object();
    const engine::Vec2 size = boxSize();
    engine::Vec3 at = o.position();

    if (const engine::Camera* camera = engine::Camera::main(world())) {
        const float centre = camera->object().position().x;
        const float room = camera->halfWidth() - kEdgeMargin - size.x / 2;
        at.x = room > 0 ? std::clamp(at.x, centre - room, centre + room) : centre;
    }

    const auto& list = placed(session());
    // Each pass lifts the box above the lowest pop-up it still overlaps (or
    // comes within half the gap of), to a full gap above it.
    for (std::size_t pass = 0; pass <= list.size(); ++pass) {
        const PopUpSpacing* lowest = nullptr;
        float lowestY = 0;
        for (const PopUpSpacing* p : list) {
            if (!p->object().activeInHierarchy()) continue;
            const engine::Vec3 q = p->object().position();
            const engine::Vec2 s = p->boxSize();
            const bool overlaps = std::fabs(q.x - at.x) < (s.x + size.x) / 2 &&
                                  std::fabs(q.y - at.y) < (s.y + size.y) / 2 + kGap / 2;
            if (overlaps && (!lowest || q.y < lowestY)) {
                lowest = p;
                lowestY = q.y;
            }
        }
        if (!lowest) break;
        at.y = lowestY + (lowest->boxSize().y + size.y) / 2 + kGap;
    }
    o.setPosition(at);
    placed(session()).push_back(this);
}

void PopUpSpacing::onDestroy() {
    std::erase(placed(session()), this);
}

}  // namespace lilyhop
