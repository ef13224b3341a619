#include "game/autopilot/survival_look.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/survival/BG_Manag.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/Surv_RiverObj.h"

namespace lilyhop::autopilot {

namespace {

// Only things this far above or below the frog can matter to a plan.
constexpr float kNearby = 6;

const engine::Rigidbody2D* bodyOf(const engine::SceneObject& o) {
    for (const engine::SceneObject* at = &o; at; at = at->parent())
        if (auto* b = at->getComponent<engine::Rigidbody2D>()) return b;
    return nullptr;
}

const Surv_RiverObj* itemOf(const engine::SceneObject& o) {
    for (const engine::SceneObject* at = &o; at; at = at->parent())
        if (auto* r = at->getComponent<Surv_RiverObj>()) return r;
    return nullptr;
}

bool boxOf(const engine::SceneObject& o, float left, float right, DriftBox& out) {
    auto* box = o.getComponent<engine::BoxCollider2D>();
    if (!box || !box->isActiveAndEnabled()) return false;
    const engine::Vec3 s = o.lossyScale();
    const engine::Vec3 p = o.position();
    out.x = p.x + box->offset.x * s.x;
    out.y = p.y + box->offset.y * s.y;
    out.halfW = std::abs(box->size.x * s.x) / 2;
    out.halfH = std::abs(box->size.y * s.y) / 2;
    const engine::Rigidbody2D* body = bodyOf(o);
    out.vx = body ? body->velocity().x : 0;
    if (const Surv_RiverObj* item = itemOf(o)) {
        out.wraps = true;
        out.driftsLeft = item->lft;
        out.anchorX = item->object().position().x;
        out.leftBorder = left;
        out.rightBorder = right;
    }
    return true;
}

}  // namespace

SurvivalView lookAtSurvival(engine::World& world) {
    SurvivalView view;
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

    // Markers: the rest of the current chunk, then the chunks above it in order.
    std::vector<const BG_Manag*> chunks;
    const engine::SceneObject* current = f->curBG.get();
    for (engine::SceneObject* c : world.findAllWithTag("cur_BG"))
        if (auto* m = c->getComponent<BG_Manag>(); m && current && c->position().y >= current->position().y - 0.01f)
            chunks.push_back(m);
    std::sort(chunks.begin(), chunks.end(),
              [](const BG_Manag* a, const BG_Manag* b) { return a->object().position().y < b->object().position().y; });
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
    for (engine::SceneObject* o : world.findAllWithTag("Kill")) {
        if (std::abs(o->position().y - at.y) > kNearby + 6) continue;  // walls are 11.4 tall
        SurvivalZone zone;
        if (boxOf(*o, left, right, zone.box)) {
            zone.name = o->name();
            view.zones.push_back(std::move(zone));
        }
    }
    for (engine::SceneObject* o : world.findAllWithTag("Plat_1pt")) {
        if (std::abs(o->position().y - at.y) > kNearby) continue;
        DriftBox box;
        if (boxOf(*o, left, right, box)) view.platforms.push_back(box);
    }
    return view;
}

}  // namespace lilyhop::autopilot
