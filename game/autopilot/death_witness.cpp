/*
 * Works out why a frog died from boxes saved while it lived and from the world as it stands after
 * the death. watch() must run after each frame, since by the time judge() is called the frog
 * itself may be gone. judge() answers two separate questions: the cause comes from collider
 * overlap, and what was seen comes from drawn boxes, so a death can have a known cause and still
 * count as invisible. forget() drops the saved state between frogs.
 */
#include "game/autopilot/death_witness.h"

#include <algorithm>
#include <cmath>

#include "engine/components/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"

namespace lilyhop::autopilot {

namespace {

// The frog's collider is taken this much larger when looking for what it
// touched: the frog is judged one frame after its death.
constexpr float kTouchSlack = 0.06f;
// A frog whose drawn box comes this near the edge of the view is at the edge.
constexpr float kEdgeSlack = 0.3f;
// Uncovered water narrower than this on the frog does not show.
constexpr float kWaterShows = 0.05f;

// A box collider is preferred over a circle when an object has both. The offset is multiplied by
// the signed scale, so a mirrored object mirrors its offset, while sizes use the absolute scale
// and stay positive. Rotation is not taken into account.
std::optional<SeenBox> colliderBoxOf(const engine::SceneObject& o, bool evenIfOff) {
    const engine::Vec3 p = o.position();
    const engine::Vec3 s = o.lossyScale();
    const float sx = std::abs(s.x), sy = std::abs(s.y);
    if (const auto* c = o.getComponent<engine::BoxCollider2D>()) {
        if (!evenIfOff && !c->isActiveAndEnabled()) return std::nullopt;
        return SeenBox{p.x + c->offset.x * s.x, p.y + c->offset.y * s.y,
                       std::abs(c->size.x) * sx / 2, std::abs(c->size.y) * sy / 2};
    }
    if (const auto* c = o.getComponent<engine::CircleCollider2D>()) {
        if (!evenIfOff && !c->isActiveAndEnabled()) return std::nullopt;
        // The larger axis scale sets the radius: radius 0.5 at scale (2, 1) gives a box with half
        // sizes of 1.
        const float r = std::abs(c->radius) * std::max(sx, sy);
        return SeenBox{p.x + c->offset.x * s.x, p.y + c->offset.y * s.y, r, r};
    }
    return std::nullopt;
}

std::string nameOf(const engine::SceneObject& o) {
    const engine::SceneObject* up = o.parent();
    // A part of a mover is named with the mover; a row or chunk parent is not.
    if (up && !up->components().empty() && up->children().size() <= 4)
        return up->name() + "/" + o.name();
    return o.name();
}

// Boxes that only touch along an edge, or lie apart, give 0 rather than a negative product.
float overlapArea(const SeenBox& a, const SeenBox& b) {
    const float w = std::min(a.x + a.halfW, b.x + b.halfW) - std::max(a.x - a.halfW, b.x - b.halfW);
    const float h = std::min(a.y + a.halfH, b.y + b.halfH) - std::max(a.y - a.halfH, b.y - b.halfH);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::string DeathVerdict::words() const {
    return " cause=" + cause + " seen=" + seen;
}

DeathWitness::DeathWitness(std::vector<std::string> killTags, std::vector<std::string> raftTags)
    : killTags_(std::move(killTags)), raftTags_(std::move(raftTags)) {}

DeathWitness DeathWitness::stages() {
    return DeathWitness({"RiverKill", "RoadKill", "SnakeKill"}, {"RiverObject", "Island"});
}

DeathWitness DeathWitness::survival() {
    return DeathWitness({"Kill"}, {"Plat_1pt"});
}

void DeathWitness::watch(const engine::SceneObject* frog) {
    if (!frog) return;
    // The collider is read even when switched off. A box that can't be found leaves the last one
    // in place, so judge() still has something to work on if the frog stops being drawn.
    if (auto box = colliderBoxOf(*frog, true)) collider_ = box;
    if (auto box = drawnBoxOf(*frog)) drawn_ = box;
    if (drawn_) nearArt_ = hazardArtNear(frog->world(), *drawn_);
}

std::vector<SeenBox> DeathWitness::hazardArtNear(engine::World& world, const SeenBox& frog) const {
    constexpr float kNear = 1.5f;
    std::vector<SeenBox> out;
    std::vector<SeenBox> scenery;
    bool sceneryRead = false;
    for (const std::string& tag : killTags_)
        for (engine::SceneObject* o : world.findAllWithTag(tag)) {
            if (!o->activeInHierarchy()) continue;
            auto box = colliderBoxOf(*o, false);
            // The distance runs from the edge of the hazard's box to the frog's centre, so a long
            // hazard counts as near even when its own centre is far off.
            if (!box || std::abs(box->x - frog.x) > box->halfW + kNear ||
                std::abs(box->y - frog.y) > box->halfH + kNear)
                continue;
            // The scenery list means a walk over everything drawn, so it is built at most once per
            // call, and only when some hazard is near.
            if (!sceneryRead) {
                scenery = killingScenery(world);
                sceneryRead = true;
            }
            if (auto seen = hazardArtOf(*o, *box, scenery)) out.push_back(*seen);
        }
    return out;
}

DeathVerdict DeathWitness::judge(engine::World& world) const {
    DeathVerdict verdict;
    // If no frog collider was ever recorded, the verdict keeps its defaults, "unknown" and "none".
    if (!collider_) return verdict;
    SeenBox touch = *collider_;
    touch.halfW += kTouchSlack;
    touch.halfH += kTouchSlack;
    const SeenBox frog = drawn_.value_or(*collider_);

    float bestArea = 0;
    bool hazardSeen = false;
    // The left and right ends of the rafts drawn under the frog. Only x is kept, as the water test
    // below works along the frog's width.
    std::vector<std::pair<float, float>> rafts;
    for (const std::string& tag : raftTags_)
        for (engine::SceneObject* o : world.findAllWithTag(tag))
            if (auto seen = drawnBoxOf(*o); seen && seen->overlaps(frog))
                rafts.emplace_back(seen->x - seen->halfW, seen->x + seen->halfW);
    const std::vector<SeenBox> scenery = killingScenery(world);
    for (const std::string& tag : killTags_)
        for (engine::SceneObject* o : world.findAllWithTag(tag)) {
            if (!o->activeInHierarchy()) continue;
            auto box = colliderBoxOf(*o, false);
            if (!box) continue;
            if (auto seen = hazardArtOf(*o, *box, scenery); seen && seen->overlaps(frog))
                hazardSeen = true;
            const float area = overlapArea(*box, touch);
            // The kill object with the largest overlap is named. Since the best starts at 0 and
            // the test is strict, an object that doesn't overlap is never named, and the first
            // found wins a tie.
            if (area > bestArea) {
                bestArea = area;
                verdict.cause = nameOf(*o);
            }
        }
    // Art saved by the last watch() is tested against the frog's box from that same time, which
    // catches a hazard that has since hidden or moved.
    for (const SeenBox& art : nearArt_) hazardSeen = hazardSeen || art.overlaps(frog);
    // The order of the tests sets the priority: a hazard wins over water, and water over the edge
    // of the view.
    if (hazardSeen) {
        verdict.seen = "hazard";
        return verdict;
    }
    for (const SeenBox& water : drawnWater(world)) {
        if (!water.overlaps(frog)) continue;
        const float from = std::max(frog.x - frog.halfW, water.x - water.halfW);
        const float to = std::min(frog.x + frog.halfW, water.x + water.halfW);
        // Over a frog spanning 0 to 0.8, a raft reaching 0.77 leaves a strip of 0.03, too narrow
        // to show; one reaching 0.7 leaves 0.1 and the verdict is "water".
        for (const auto& [a, b] : uncovered(from, to, rafts))
            if (b - a >= kWaterShows) {
                verdict.seen = "water";
                return verdict;
            }
    }
    if (const engine::Camera* camera = engine::Camera::main(world)) {
        const engine::Vec3 c = camera->object().position();
        // The view is shrunk by the slack on each side: with a half width of 5, a frog whose side
        // passes 4.7 from the camera's centre is at the edge.
        const float hw = camera->halfWidth() - kEdgeSlack, hh = camera->halfHeight - kEdgeSlack;
        if (frog.x - frog.halfW < c.x - hw || frog.x + frog.halfW > c.x + hw ||
            frog.y - frog.halfH < c.y - hh || frog.y + frog.halfH > c.y + hh)
            verdict.seen = "edge";
    }
    return verdict;
}

}  // namespace lilyhop::autopilot
