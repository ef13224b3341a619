/*
 * Turns what is on the screen into axis-aligned boxes in world units, so that bots can reason
 * about what a player sees rather than about colliders. Sprites are trimmed to their opaque
 * pixels, placed as they are drawn, and joined over an object and its children. On top of those
 * boxes sit the tests for water, killing scenery and hazard art, which go by sprite names, colour
 * and parentage. An empty result means that nothing shows, and callers must handle it.
 */
#include "game/autopilot/drawn_look.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/components/camera.h"
#include "engine/components/image_widget.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_asset.h"
#include "engine/physics/rigidbody_2d.h"

namespace lilyhop::autopilot {

namespace {

constexpr float kSeenAlpha = 0.25f;  // less opaque than this does not show

// The opaque pixels of a sprite: left, top, right, bottom (exclusive), in
// pixels from the top-left corner; found once per sprite.
struct OpaqueRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The opaque rectangles of the sprites looked at so far, kept in the session:
// sprites are assets, read-only while the session runs.
struct OpaqueRects {
    std::map<const engine::Sprite*, OpaqueRect> known;
};

// The scan of the pixels is costly, so it is done on the first request only. The returned
// reference stays valid as more sprites are added, because map entries don't move.
const OpaqueRect& opaqueRectOf(engine::Session& session, const engine::Sprite& sprite) {
    auto& known = session.record<OpaqueRects>().known;
    auto [at, added] = known.try_emplace(&sprite);
    if (!added) return at->second;
    const engine::Image& img = sprite.image;
    // Starts inside out, with the left at the full width and the right at 0, so the first opaque
    // pixel sets all four sides. An image with no such pixel stays inside out, which empty()
    // reports.
    OpaqueRect r{img.width(), img.height(), 0, 0};
    for (int y = 0; y < img.height(); ++y) {
        const engine::Rgba8* row = img.row(y);
        for (int x = 0; x < img.width(); ++x) {
            // Alpha runs to 255 here, so 64 is about the same quarter as kSeenAlpha.
            if (row[x].a < 64) continue;
            r.x0 = std::min(r.x0, x);
            r.y0 = std::min(r.y0, y);
            // The right and bottom ends are exclusive: a single opaque pixel in column 3 gives 3
            // to 4, a width of 1.
            r.x1 = std::max(r.x1, x + 1);
            r.y1 = std::max(r.y1, y + 1);
        }
    }
    at->second = r;
    return at->second;
}

std::optional<SeenBox> spriteBox(const engine::SpriteRenderer& r) {
    if (!r.sprite.sprite) return std::nullopt;
    const engine::Sprite& s = *r.sprite.sprite;
    const OpaqueRect& o = opaqueRectOf(r.world().session(), s);
    if (o.empty()) return std::nullopt;
    const engine::DrawTransform t = r.drawTransform();
    const double w = s.image.width(), h = s.image.height(), ppu = s.pixelsPerUnit;
    // Local corners of the opaque part (world units, y up, origin at the pivot).
    double lx0 = (o.x0 - s.pivot.x * w) / ppu, lx1 = (o.x1 - s.pivot.x * w) / ppu;
    // Image rows count downwards and world y upwards, so the bottom row gives the lower corner.
    // With height 32, opaque rows 8 to 32, pivot 0.5 and 16 pixels per unit, the corners are (32 -
    // 32 - 16) / 16 = -1 and (32 - 8 - 16) / 16 = 0.5.
    double ly0 = (h - o.y1 - s.pivot.y * h) / ppu, ly1 = (h - o.y0 - s.pivot.y * h) / ppu;
    // Mirrors around the pivot and then swaps, so that the lower value stays first: -1 to 0.5
    // becomes -0.5 to 1.
    if (r.flipX) std::swap(lx0 = -lx0, lx1 = -lx1);
    if (r.flipY) std::swap(ly0 = -ly0, ly1 = -ly1);
    const double sx = double(t.scale.x) * t.squashX, sy = double(t.scale.y) * t.squashY;
    const double rad = double(t.rotationDeg) * M_PI / 180;
    const double c = std::cos(rad), sn = std::sin(rad);
    // Scaling comes before rotation, and the result is the upright box around the four turned
    // corners. It can be larger than the art: a unit square turned by 45 degrees gives a box about
    // 1.41 wide.
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (double lx : {lx0, lx1})
        for (double ly : {ly0, ly1}) {
            const double px = lx * sx, py = ly * sy;
            const double wx = c * px - sn * py, wy = sn * px + c * py;
            minX = std::min(minX, wx);
            maxX = std::max(maxX, wx);
            minY = std::min(minY, wy);
            maxY = std::max(maxY, wy);
        }
    SeenBox b;
    // The centre is that of the opaque part, which differs from the object's position when the
    // pivot or the art is off centre.
    b.x = float(t.position.x + (minX + maxX) / 2);
    b.y = float(t.position.y + (minY + maxY) / 2);
    b.halfW = float((maxX - minX) / 2);
    b.halfH = float((maxY - minY) / 2);
    return b;
}

}  // namespace

// The comparison is strict, so boxes that merely share an edge do not overlap.
bool SeenBox::overlaps(const SeenBox& o) const {
    return std::abs(x - o.x) < halfW + o.halfW && std::abs(y - o.y) < halfH + o.halfH;
}

// The smallest box around both, including any gap between them.
SeenBox SeenBox::united(const SeenBox& o) const {
    const float l = std::min(x - halfW, o.x - o.halfW), r = std::max(x + halfW, o.x + o.halfW);
    const float b = std::min(y - halfH, o.y - o.halfH), t = std::max(y + halfH, o.y + o.halfH);
    return {(l + r) / 2, (b + t) / 2, (r - l) / 2, (t - b) / 2};
}

std::optional<SeenBox> drawnBoxOf(const engine::Drawable& d) {
    if (!d.isActiveAndEnabled() || d.color().a < kSeenAlpha) return std::nullopt;
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&d))
        return spriteBox(*sprite);
    if (const auto* image = dynamic_cast<const engine::ImageWidget*>(&d)) {
        // An image whose sprite is wholly transparent doesn't show, but one without a sprite still
        // counts. Unlike a sprite renderer's box, this one is the whole widget and is not trimmed
        // to the opaque pixels.
        if (image->sprite.sprite &&
            opaqueRectOf(d.world().session(), *image->sprite.sprite).empty())
            return std::nullopt;
        const engine::Vec2 c = image->worldCentre(), s = image->worldSize();
        return SeenBox{c.x, c.y, std::abs(s.x) / 2, std::abs(s.y) / 2};
    }
    return std::nullopt;  // texts are read, not bumped into
}

// An inactive object hides its whole subtree, so the search stops there. Otherwise its own
// drawables and those of its children, at any depth, are joined; the result is empty only if none
// of them shows.
std::optional<SeenBox> drawnBoxOf(const engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    std::optional<SeenBox> all;
    for (const auto& c : object.components()) {
        if (c->removed()) continue;
        const auto* d = dynamic_cast<const engine::Drawable*>(c.get());
        if (!d) continue;
        if (auto b = drawnBoxOf(*d)) all = all ? all->united(*b) : *b;
    }
    for (const engine::SceneObject* child : object.children())
        if (auto b = drawnBoxOf(*child)) all = all ? all->united(*b) : *b;
    return all;
}

// The match is a case-sensitive search anywhere in the sprite's name. A drawable without a sprite
// never counts.
bool isKillingSceneryArt(const engine::Drawable& d) {
    const engine::SpriteRef* ref = nullptr;
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&d)) ref = &sprite->sprite;
    if (const auto* image = dynamic_cast<const engine::ImageWidget*>(&d)) ref = &image->sprite;
    if (!ref || !ref->sprite) return false;
    const std::string& name = ref->sprite->name;
    for (const char* word : {"hedge", "slot", "home", "wall"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

std::vector<SeenBox> killingScenery(const engine::World& world) {
    std::vector<SeenBox> out;
    for (const engine::Drawable* d : engine::Drawable::drawList(world)) {
        if (!isKillingSceneryArt(*d)) continue;
        if (auto b = drawnBoxOf(*d)) out.push_back(*b);
    }
    return out;
}

std::optional<SeenBox> hazardArtOf(const engine::SceneObject& killer, const SeenBox& colliderBox,
                                   const std::vector<SeenBox>& scenery) {
    // The killer's own art is the best evidence and is used as it is. The fallbacks below return
    // the collider's box instead, since the art they find belongs to something larger.
    if (auto own = drawnBoxOf(killer)) return own;
    // A part of a drawn mover (a crocodile's jaws): its place on the mover's art.
    if (const engine::SceneObject* mover = killer.parent();
        mover && !killer.getComponent<engine::Rigidbody2D>() &&
        mover->getComponent<engine::Rigidbody2D>())
        if (auto art = drawnBoxOf(*mover); art && art->overlaps(colliderBox)) return colliderBox;
    // The walk starts at the killer itself. A moving killer with no art of its own must not borrow
    // the scenery's, or an invisible one passing a hedge would count as seen.
    for (const engine::SceneObject* at = &killer; at; at = at->parent())
        if (at->getComponent<engine::Rigidbody2D>()) return std::nullopt;  // it moves
    for (const SeenBox& art : scenery)
        if (art.overlaps(colliderBox)) return colliderBox;
    return std::nullopt;
}

bool isWaterArt(const engine::Drawable& d) {
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&d))
        return sprite->sprite.sprite &&
               sprite->sprite.sprite->name.find("water") != std::string::npos;
    if (const auto* image = dynamic_cast<const engine::ImageWidget*>(&d)) {
        if (image->sprite.sprite)
            return image->sprite.sprite->name.find("water") != std::string::npos;
        // An image without a sprite is judged by colour, and blue must clearly lead. (0.2, 0.4,
        // 0.8) passes, while (0.6, 0.6, 0.8) fails because blue leads by only 0.2.
        const engine::Color c = image->color();
        return c.b > 0.5f && c.b > c.r + 0.25f && c.b > c.g + 0.25f;
    }
    return false;
}

std::vector<SeenBox> drawnWater(const engine::World& world) {
    std::vector<SeenBox> out;
    for (const engine::Drawable* d : engine::Drawable::drawList(world)) {
        if (!isWaterArt(*d)) continue;
        if (auto b = drawnBoxOf(*d)) out.push_back(*b);
    }
    return out;
}

// Returns the parts of [from, to] that no cover span reaches. For 0 to 10 with covers (2, 4), (3,
// 6) and (8, 12), the gaps are (0, 2) and (6, 8). The covers may overlap and come in any order, as
// the function sorts its own copy.
std::vector<std::pair<float, float>> uncovered(float from, float to,
                                               std::vector<std::pair<float, float>> cover) {
    std::sort(cover.begin(), cover.end());
    std::vector<std::pair<float, float>> out;
    float at = from;
    for (const auto& [a, b] : cover) {
        // A span that ends before the point already reached adds nothing. Since the spans are
        // sorted by start, the first one beginning at or past the end finishes the search.
        if (b <= at) continue;
        if (a >= to) break;
        if (a > at) out.emplace_back(at, a);
        at = std::max(at, b);
        if (at >= to) break;
    }
    if (at < to) out.emplace_back(at, to);
    return out;
}

// Only the centre is tested, so a box half out of view still counts as inside. Without a main
// camera nothing is past the edge.
bool pastViewEdge(engine::World& world, const DriftBox& box) {
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return false;
    const engine::Vec3 c = camera->object().position();
    return std::abs(box.x - c.x) > camera->halfWidth() ||
           std::abs(box.y - c.y) > camera->halfHeight;
}

// Replaces only the place and size with what is seen; the velocity, the wrapping and the anchor
// keep their values.
void takeSeen(DriftBox& box, const SeenBox& seen) {
    box.x = seen.x;
    box.y = seen.y;
    box.halfW = seen.halfW;
    box.halfH = seen.halfH;
}

}  // namespace lilyhop::autopilot
