/*
 * Builds a StageView from the live world: the frog, the free home slots, the rafts, and the kill
 * zones with the times they are on. lookAtStage() sorts the objects by tag, takes each box from
 * its collider and adds the drift found up the hierarchy. With Eyes::Drawn it then trusts what is
 * on the screen over the colliders, and cuts the water around the rafts once all of them are
 * collected. ageView() carries a finished view forward in time, and seeLanesLate() uses it to
 * replace the lanes of a fresh view with older ones moved to the present.
 */
#include "game/autopilot/stage_look.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/components/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/arcade/FrgMain.h"
#include "game/arcade/shared_state.h"
#include "game/autopilot/drawn_look.h"
#include "game/hazards/GOctrl.h"
#include "game/hazards/RiverObjects.h"
#include "game/hazards/lane_drift.h"
#include "game/retro/RetroFrogCtrl.h"
#include "game/retro/retro_state.h"

namespace lilyhop::autopilot {

namespace {

bool isKillTag(std::string_view tag) {
    return tag == "RiverKill" || tag == "RoadKill" || tag == "SnakeKill";
}

bool isRideTag(std::string_view tag) {
    return tag == "RiverObject" || tag == "Island";
}

// Accepts "Target0" to "Target4" only. The length test comes first, so tag[6] is read only when it
// exists.
bool isSlotTag(std::string_view tag) {
    return tag.size() == 7 && tag.substr(0, 6) == "Target" && tag[6] >= '0' && tag[6] <= '4';
}

// The collider's box, facing up. Returns false when the object has no collider.
bool colliderBox(const engine::SceneObject& o, DriftBox& box) {
    const engine::Vec3 p = o.position();
    const engine::Vec3 s = o.lossyScale();
    const float sx = std::abs(s.x), sy = std::abs(s.y);
    if (const auto* c = o.getComponent<engine::BoxCollider2D>()) {
        box.x = p.x + c->offset.x * sx;
        box.y = p.y + c->offset.y * sy;
        box.halfW = std::abs(c->size.x) * sx / 2;
        box.halfH = std::abs(c->size.y) * sy / 2;
        return true;
    }
    if (const auto* c = o.getComponent<engine::CircleCollider2D>()) {
        // A circle becomes the square around it, using the larger scale: radius 0.5 at scale (2,
        // 1) gives half sides of 1.
        const float r = std::abs(c->radius) * std::max(sx, sy);
        box.x = p.x + c->offset.x * sx;
        box.y = p.y + c->offset.y * sy;
        box.halfW = box.halfH = r;
        return true;
    }
    return false;
}

// Asks for the box before the circle, as colliderBox() does, so both speak of the same collider
// when an object has two.
bool colliderOn(const engine::SceneObject& o) {
    if (const auto* c = o.getComponent<engine::BoxCollider2D>()) return c->enabled();
    if (const auto* c = o.getComponent<engine::CircleCollider2D>()) return c->enabled();
    return false;
}

// Drift and wrap: from the nearest rigid body and lane component up the
// hierarchy (a kill zone may be a child of the turtle or rock it belongs to).
void addDrift(const engine::SceneObject& o, const StageView& view, DriftBox& box) {
    for (const engine::SceneObject* at = &o; at; at = at->parent()) {
        if (const auto* body = at->getComponent<engine::Rigidbody2D>()) {
            box.vx = body->velocity().x;
            break;
        }
    }
    for (const engine::SceneObject* at = &o; at; at = at->parent()) {
        bool left = false, found = false;
        if (const auto* river = at->getComponent<RiverObjects>()) {
            left = river->left;
            found = river->isActiveAndEnabled();
        } else if (const auto* mover = at->getComponent<GOctrl>()) {
            left = mover->left;
            found = mover->isActiveAndEnabled();
        }
        // A lane component that is switched off does not end the search; a parent farther up may
        // still carry the object. With none found, the box keeps its drift but does not wrap.
        if (!found) continue;
        box.wraps = true;
        box.driftsLeft = left;
        box.anchorX = at->position().x;
        box.leftBorder = view.leftBorder;
        box.rightBorder = view.rightBorder;
        break;
    }
}

// Open water shows only between the drawn rafts: each water zone becomes the
// parts of it that no raft of its lane covers.
void clipWater(StageView& view) {
    std::vector<KillZone> kept;
    for (KillZone& zone : view.zones) {
        if (!zone.water) {
            kept.push_back(std::move(zone));
            continue;
        }
        std::vector<std::pair<float, float>> cover;
        // A raft cuts the water only if it overlaps it in height and drifts at nearly the same
        // speed. The cut is made once, for the moment of the look, so a raft moving against the
        // water would soon leave its gap in the wrong place.
        for (const Raft& raft : view.rafts)
            if (std::abs(raft.box.y - zone.box.y) < raft.box.halfH + zone.box.halfH &&
                std::abs(raft.box.vx - zone.box.vx) < 0.05f)
                cover.emplace_back(raft.box.x - raft.box.halfW, raft.box.x + raft.box.halfW);
        // Water from 0 to 10 under a raft from 2 to 5 leaves 0 to 2 (centre 1, half width 1) and 5
        // to 10 (centre 7.5, half width 2.5). Fully covered water leaves no zone.
        for (const auto& [a, b] :
             uncovered(zone.box.x - zone.box.halfW, zone.box.x + zone.box.halfW, cover)) {
            KillZone piece = zone;
            piece.box.x = (a + b) / 2;
            piece.box.halfW = (b - a) / 2;
            kept.push_back(std::move(piece));
        }
    }
    view.zones = std::move(kept);
}

void lookAtFrog(engine::World& world, StageView& view, Eyes eyes) {
    engine::SceneObject* frog = world.findWithTag("Player");
    if (!frog) return;
    const auto* main = frog->getComponent<FrgMain>();
    const auto* retro = frog->getComponent<RetroFrogCtrl>();
    if (!main && !retro) return;
    FrogView& f = view.frog;
    f.present = true;
    const engine::Vec3 p = frog->position();
    f.x = p.x;
    f.y = p.y;
    if (const auto* body = frog->getComponent<engine::Rigidbody2D>()) f.vx = body->velocity().x;
    DriftBox box;
    if (colliderBox(*frog, box)) {
        f.halfW = box.halfW;
        f.halfH = box.halfH;
    }
    // The person keeps the drawn frog clear (its width; the rows are a hop apart).
    if (eyes == Eyes::Drawn)
        if (auto seen = drawnBoxOf(*frog)) f.halfW = std::max(f.halfW, seen->halfW);
    if (retro) {
        f.retro = true;
        f.hopTime = RetroFrogCtrl::kHopTime;
        f.hopLength = retro->jmpAmt;
        f.lockOpen = !retro->hopping();
        view.playing = AppManager_RetroRecord::in(world.session()).isPlaying;
        return;
    }
    f.hopTime = main->jmpingTme;
    f.hopLength = main->jmpAmt;
    f.lockOpen = main->cnJmp;
}

}  // namespace

StageView lookAtStage(engine::World& world, const HazardClock& hazards, double horizon,
                      const ZoneWindows* more, Eyes eyes) {
    StageView view;
    view.now = world.time();
    view.frameTime = 1.0f / float(world.frameRateTarget());
    view.playing = world.session().record<AppManagerRecord>().isPlaying;
    view.clock = world.session().record<StgTmeManagerRecord>().tmr;
    if (auto* o = world.findWithTag("BottomReference")) view.bottomY = o->position().y;
    if (auto* o = world.findWithTag("TopReference")) view.topY = o->position().y;
    if (auto* o = world.findWithTag(kLeftBorderTag)) view.leftBorder = o->position().x;
    if (auto* o = world.findWithTag(kRightBorderTag)) view.rightBorder = o->position().x;
    // Must follow the reading of view.playing above, which a retro frog replaces with the flag of
    // its own record. The borders, too, have to be set before the objects are visited, because
    // addDrift() copies them into each box.
    lookAtFrog(world, view, eyes);
    const bool drawn = eyes == Eyes::Drawn;
    std::vector<SeenBox> water, scenery;
    if (drawn) {
        water = drawnWater(world);
        scenery = killingScenery(world);
    }

    world.forEachObject([&](engine::SceneObject& o) {
        const std::string& tag = o.tag();
        const bool kill = isKillTag(tag), ride = isRideTag(tag), slot = isSlotTag(tag);
        if (!kill && !ride && !slot) return;
        DriftBox box;
        if (!colliderBox(o, box)) return;
        const bool on = o.activeInHierarchy() && colliderOn(o);
        if (slot) {
            if (on) view.freeSlots.push_back({box.x, box.y, box.halfW, box.halfH});
            return;
        }
        addDrift(o, view, box);
        std::optional<SeenBox> seen;
        if (drawn) seen = drawnBoxOf(o);
        if (ride) {
            if (drawn) {
                if (!seen) return;  // a raft with nothing drawn is not there for a player
                takeSeen(box, *seen);
            }
            if (on) view.rafts.push_back({box});
            return;
        }
        KillZone zone{box};
        // An empty optional means the clock has no answer, and only then is `more` asked. A list
        // without windows is still an answer and is kept.
        auto windows = hazards.windowsFor(o, view.now, horizon);
        if (!windows && more) windows = more->windowsFor(o, view.now, horizon);
        // Zones with known windows skip this and keep their collider box, so a hazard that is not
        // drawn at the moment is still expected. The others need a picture of their own, nearby
        // art, a place past the view edge, or drawn water.
        if (drawn && !windows) {
            if (!seen) seen = hazardArtOf(o, {box.x, box.y, box.halfW, box.halfH}, scenery);
            if (seen) {
                takeSeen(zone.box, *seen);
            } else if (pastViewEdge(world, box)) {
                // The edge of the screen: seen as it is.
            } else if (tag == "RiverKill") {
                const SeenBox self{box.x, box.y, box.halfW, box.halfH};
                if (std::none_of(water.begin(), water.end(),
                                 [&](const SeenBox& w) { return w.overlaps(self); }))
                    return;
                zone.water = true;
            } else {
                return;  // nothing drawn: a player cannot know it is there
            }
        }
        // Windows outrank the collider's present state: a zone that is off now stays in the view
        // because it can come on within the horizon.
        if (windows) {
            zone.always = false;
            zone.active = std::move(*windows);
        } else if (!on) {
            return;  // switched off, and nothing tells when it comes back
        }
        view.zones.push_back(std::move(zone));
    });
    if (drawn) clipWater(view);
    return view;
}

// Moves the time origin dt seconds on. The anchor shifts by the same distance as the box, keeping
// the offset between them: if x goes from 3 to 3.2, an anchor at 2.5 goes to 2.7. The validity
// limits count from the look, so they shrink by dt.
DriftBox agedBox(const DriftBox& box, double dt) {
    DriftBox out = box;
    out.x = box.xAt(dt);
    out.anchorX = box.anchorX + (out.x - box.x);
    out.validFrom = box.validFrom - dt;
    out.validTo = box.validTo - dt;
    return out;
}

// The frog and the slots stay as they were seen. With dt = 0.2, a window from 0.1 to 0.5 becomes 0
// to 0.3, while one ending at 0.2 is over and dropped. A timed zone may end up with no windows; it
// stays in the list with `always` still false.
void ageView(StageView& view, double dt) {
    if (dt <= 0) return;
    view.now += dt;
    view.clock = std::max(0.0f, view.clock - float(dt));
    for (KillZone& zone : view.zones) {
        zone.box = agedBox(zone.box, dt);
        std::vector<TimeWindow> left;
        for (const TimeWindow& w : zone.active)
            if (w.to - dt > 0) left.push_back({std::max(0.0, w.from - dt), w.to - dt});
        zone.active = std::move(left);
    }
    for (Raft& raft : view.rafts) raft.box = agedBox(raft.box, dt);
}

// Only zones and rafts come from the past; frog, slots and clock remain those of `view`. The look
// is aged by its real age, not by `reaction`: one taken 0.21 s ago for a reaction of 0.2 moves on
// by 0.21. If no look is old enough, `view` is left untouched and the result is false.
bool seeLanesLate(const DelayedSight<StageView>& sight, double reaction, StageView& view,
                  double now) {
    const auto* seen = sight.seenAgo(now, reaction);
    if (!seen) return false;
    StageView lanes = seen->second;
    ageView(lanes, now - lanes.now);
    view.zones = std::move(lanes.zones);
    view.rafts = std::move(lanes.rafts);
    return true;
}

}  // namespace lilyhop::autopilot
