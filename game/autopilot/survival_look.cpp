#include "game/autopilot/survival_look.h"

#include <algorithm>
#include <cmath>

#include "engine/components/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/autopilot/drawn_look.h"
#include "game/survival/BG_Manag.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/Surv_Cas.h"
#include "game/survival/Surv_RiverObj.h"
#include "game/survival/Surv_StgsRvsMveMgr.h"

namespace lilyhop::autopilot {

namespace {

// Only things this far above or below the frog can matter to a plan.
constexpr float kNearby = 6;

// The component on the object or on its nearest parent that has one.
template <class T>
const T* onSelfOrParent(const engine::SceneObject& o) {
    for (const engine::SceneObject* at = &o; at; at = at->parent())
        if (auto* c = at->getComponent<T>()) return c;
    return nullptr;
}

// Seconds until the object next turns round, or a negative number when it
// does not: a reversing mover turns once its timer passes its next time; a
// river reversal group turns 0.3 s after its interval ends (a timer under
// 0.3 s means a turn is on its way).
double turnIn(const engine::SceneObject& o) {
    if (const Surv_Cas* mover = onSelfOrParent<Surv_Cas>(o); mover && mover->rvs)
        return std::max(0.0, double(mover->nxtRvsTme) - mover->tmr);
    if (const Surv_StgsRvsMveMgr* group = onSelfOrParent<Surv_StgsRvsMveMgr>(o)) {
        constexpr double kTurnDelay = 0.3;
        if (group->tmr < kTurnDelay) return kTurnDelay - group->tmr;
        return double(group->tmeIntvl) - group->tmr + kTurnDelay;
    }
    return -1;
}

// Adds the box as it is until the object's next turn and, reversed, after it.
template <class Out>
void addTurning(const engine::SceneObject& o, const DriftBox& box, Out&& add) {
    const double turn = turnIn(o);
    if (turn < 0) {
        add(box);
        return;
    }
    DriftBox before = box, after = box;
    before.validTo = turn;
    // After the turn it moves the other way from where it turned.
    after.validFrom = turn;
    after.vx = -box.vx;
    after.x = box.x + 2 * box.vx * static_cast<float>(turn);
    after.anchorX = box.anchorX + 2 * box.vx * static_cast<float>(turn);
    after.driftsLeft = !box.driftsLeft;
    add(before);
    add(after);
}

// `evenIfOff`: count a switched-off collider too (a reversal group switches
// its objects' colliders off for 0.01 s while it turns them).
bool boxOf(const engine::SceneObject& o, float left, float right, DriftBox& out,
           bool evenIfOff = false) {
    auto* box = o.getComponent<engine::BoxCollider2D>();
    if (!box || !(box->isActiveAndEnabled() || (evenIfOff && o.activeInHierarchy()))) return false;
    const engine::Vec3 s = o.lossyScale();
    const engine::Vec3 p = o.position();
    out.x = p.x + box->offset.x * s.x;
    out.y = p.y + box->offset.y * s.y;
    out.halfW = std::abs(box->size.x * s.x) / 2;
    out.halfH = std::abs(box->size.y * s.y) / 2;
    const engine::Rigidbody2D* body = onSelfOrParent<engine::Rigidbody2D>(o);
    out.vx = body ? body->velocity().x : 0;
    if (const Surv_RiverObj* item = onSelfOrParent<Surv_RiverObj>(o)) {
        out.wraps = true;
        out.driftsLeft = item->lft;
        out.anchorX = item->object().position().x;
        out.leftBorder = left;
        out.rightBorder = right;
    } else if (const Surv_Cas* mover = onSelfOrParent<Surv_Cas>(o)) {
        out.wraps = true;
        out.driftsLeft = mover->lft;
        out.anchorX = mover->object().position().x;
        out.leftBorder = left;
        out.rightBorder = right;
    }
    return true;
}

// Water zones become the parts of them no drawn platform of their row covers.
void clipWater(SurvivalView& view, const std::vector<std::size_t>& water) {
    std::vector<SurvivalZone> kept;
    for (std::size_t i = 0; i < view.zones.size(); ++i) {
        SurvivalZone& zone = view.zones[i];
        if (std::find(water.begin(), water.end(), i) == water.end()) {
            kept.push_back(std::move(zone));
            continue;
        }
        std::vector<std::pair<float, float>> cover;
        for (const DriftBox& p : view.platforms)
            if (std::abs(p.y - zone.box.y) < p.halfH + zone.box.halfH &&
                std::abs(p.vx - zone.box.vx) < 0.05f && p.validFrom == zone.box.validFrom)
                cover.emplace_back(p.x - p.halfW, p.x + p.halfW);
        for (const auto& [a, b] :
             uncovered(zone.box.x - zone.box.halfW, zone.box.x + zone.box.halfW, cover)) {
            SurvivalZone piece = zone;
            piece.box.x = (a + b) / 2;
            piece.box.halfW = (b - a) / 2;
            kept.push_back(std::move(piece));
        }
    }
    view.zones = std::move(kept);
}

}  // namespace

void ageView(SurvivalView& view, double dt) {
    if (dt <= 0) return;
    view.now += dt;
    auto age = [dt](std::vector<DriftBox>& boxes) {
        std::vector<DriftBox> left;
        for (const DriftBox& b : boxes)
            if (b.validTo - dt > 0) left.push_back(agedBox(b, dt));
        boxes = std::move(left);
    };
    age(view.platforms);
    std::vector<SurvivalZone> zones;
    for (const SurvivalZone& z : view.zones)
        if (z.box.validTo - dt > 0) zones.push_back({agedBox(z.box, dt), z.name});
    view.zones = std::move(zones);
}

SurvivalView lookAtSurvival(engine::World& world, Eyes eyes) {
    SurvivalView view;
    view.now = world.time();
    const bool drawn = eyes == Eyes::Drawn;
    engine::SceneObject* frog = world.findWithTag("Player");
    Frg_Surv* f = frog ? frog->getComponent<Frg_Surv>() : nullptr;
    if (!f) return view;
    view.frogPresent = true;
    view.frogDead = f->dead;
    const engine::Vec3 at = frog->position();
    view.x = at.x;
    view.y = at.y;
    if (auto* body = frog->getComponent<engine::Rigidbody2D>()) view.vx = body->velocity().x;
    view.hopTime = f->jmpingTme;
    view.lockOpen = f->cnJmp;
    view.hops = f->jmpCntr;
    if (auto seen = drawnBoxOf(*frog)) view.drawnHalfW = seen->halfW;

    // Markers: the rest of the current chunk, then the chunks above it in order.
    std::vector<const BG_Manag*> chunks;
    const engine::SceneObject* current = f->curBG.get();
    for (engine::SceneObject* c : world.findAllWithTag("cur_BG"))
        if (auto* m = c->getComponent<BG_Manag>();
            m && current && c->position().y >= current->position().y - 0.01f)
            chunks.push_back(m);
    std::sort(chunks.begin(), chunks.end(), [](const BG_Manag* a, const BG_Manag* b) {
        return a->object().position().y < b->object().position().y;
    });
    bool first = f->isFrstJmp;
    for (const BG_Manag* m : chunks) {
        const int from = &m->object() == current ? f->jmpCntt_Yposit : 0;
        for (int k = from; k < static_cast<int>(m->jmpPosit.size()); ++k) {
            const engine::SceneObject* marker = m->jmpPosit[k].get();
            if (!marker) continue;
            view.markers.push_back({marker->position().y, k == 5 || (k == 0 && !first)});
            first = false;
        }
    }

    const engine::SceneObject* l = world.findWithTag("L_HorizReset");
    const engine::SceneObject* r = world.findWithTag("R_HorizReset");
    const float left = l ? l->position().x : -5.5f, right = r ? r->position().x : 5.5f;
    std::vector<SeenBox> water, scenery;
    std::vector<std::size_t> waterZones;
    if (drawn) {
        water = drawnWater(world);
        scenery = killingScenery(world);
    }
    for (engine::SceneObject* o : world.findAllWithTag("Kill")) {
        if (std::abs(o->position().y - at.y) > kNearby + 6) continue;  // walls are 11.4 tall
        DriftBox box;
        if (!boxOf(*o, left, right, box, onSelfOrParent<Surv_StgsRvsMveMgr>(*o) != nullptr))
            continue;
        bool isWater = false;
        if (drawn) {
            if (auto seen = hazardArtOf(*o, {box.x, box.y, box.halfW, box.halfH}, scenery)) {
                takeSeen(box, *seen);
            } else if (!pastViewEdge(world, box)) {
                const SeenBox self{box.x, box.y, box.halfW, box.halfH};
                if (std::none_of(water.begin(), water.end(),
                                 [&](const SeenBox& w) { return w.overlaps(self); }))
                    continue;  // nothing drawn: a player cannot know it is there
                isWater = true;
            }
        }
        addTurning(*o, box, [&](const DriftBox& b) {
            if (isWater) waterZones.push_back(view.zones.size());
            view.zones.push_back({b, o->name()});
        });
    }
    for (engine::SceneObject* o : world.findAllWithTag("Plat_1pt")) {
        if (std::abs(o->position().y - at.y) > kNearby) continue;
        // The group of the log it rides turns the frog with it.
        if (f->isColling && std::abs(o->position().y - at.y) < 0.5f &&
            std::abs(o->position().x - at.x) < 1.3f)
            if (onSelfOrParent<Surv_StgsRvsMveMgr>(*o)) view.rideTurnIn = turnIn(*o);
        DriftBox box;
        if (!boxOf(*o, left, right, box)) continue;
        if (drawn) {
            auto seen = drawnBoxOf(*o);
            if (!seen) continue;
            takeSeen(box, *seen);
        }
        addTurning(*o, box, [&](const DriftBox& b) { view.platforms.push_back(b); });
    }
    if (drawn) clipWater(view, waterZones);
    return view;
}

}  // namespace lilyhop::autopilot
