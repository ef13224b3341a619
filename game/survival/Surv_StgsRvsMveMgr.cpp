/*
 * Turns a whole group of row objects around on a timer. update counts the time and schedules
 * CgeDrec, which collects the items, reverses them and schedules TnOnColl to switch the colliders
 * back on. Both delayed methods work on spedCtrlScrpts, so the list must stay as CgeDrec left it
 * until TnOnColl has run. The frog is handled after the loop, from the force the items were given.
 */
#include "game/survival/Surv_StgsRvsMveMgr.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/Surv_RiverObj.h"

namespace lilyhop {

namespace {

// Returns the nearest T, looking at o itself first and then up through its parents; null if none
// has one. An item without its own body or collider therefore uses a parent's.
template <class T>
T* onSelfOrParent(engine::SceneObject& o) {
    for (engine::SceneObject* at = &o; at; at = at->parent())
        if (T* found = at->getComponent<T>()) return found;
    return nullptr;
}

}  // namespace

void Surv_StgsRvsMveMgr::describe(engine::TypeBuilder<Surv_StgsRvsMveMgr>& t) {
    t.field("tmeIntvl", &Surv_StgsRvsMveMgr::tmeIntvl);
    t.field("targSpedObj", &Surv_StgsRvsMveMgr::targSpedObj);
    t.method("CgeDrec", &Surv_StgsRvsMveMgr::CgeDrec);
    t.method("TnOnColl", &Surv_StgsRvsMveMgr::TnOnColl);
}

void Surv_StgsRvsMveMgr::start() {
    frg = world().findWithTag("Player");
}

void Surv_StgsRvsMveMgr::update(float dt) {
    tmr += dt;
    if (tmr >= tmeIntvl) {
        // The timer restarts at once and does not wait for the turn. With the default interval of
        // 4, turns come at about 4.3 s, 8.3 s and so on.
        tmr = 0;
        invoke("CgeDrec", 0.3f);
    }
}

void Surv_StgsRvsMveMgr::CgeDrec() {
    // Collected anew for each turn, so items added or removed since the last one are accounted
    // for. An item on the group object itself is left out.
    spedCtrlScrpts.clear();
    for (Surv_RiverObj* item : object().getComponentsInChildren<Surv_RiverObj>())
        if (&item->object() != &object()) spedCtrlScrpts.emplace_back(item);
    const engine::SceneObject* speedSource = targSpedObj.get();
    const Surv_RiverObj* speedItem =
        speedSource ? speedSource->getComponent<Surv_RiverObj>() : nullptr;
    // Without a speed item the force is 0: the items stop and still flip lft, but get no push.
    const float s = speedItem ? speedItem->sped : 0;
    engine::SceneObject* frogObject = frg.get();
    Frg_Surv* frog = frogObject ? frogObject->getComponent<Frg_Surv>() : nullptr;
    auto* frogBody = frogObject ? frogObject->getComponent<engine::Rigidbody2D>() : nullptr;
    float carry = 0;
    bool turned = false;
    for (const auto& ref : spedCtrlScrpts) {
        Surv_RiverObj* item = ref.get();
        if (!item) continue;
        // Stopped first, because the new force would otherwise be spent against the old motion.
        if (auto* body = onSelfOrParent<engine::Rigidbody2D>(item->object()))
            body->setVelocity({0, 0});
        if (auto* box = onSelfOrParent<engine::BoxCollider2D>(item->object()))
            box->setEnabled(false);
        invoke("TnOnColl", 0.01f);
        // The force is taken before lft flips. With s = 0.004, an item going left gets +0.004 and
        // then has lft false, so its own update watches the right border from now on.
        const float force = item->lft ? s : -s;
        item->lft = !item->lft;
        if (auto* body = onSelfOrParent<engine::Rigidbody2D>(item->object()))
            body->addForce({force, 0});
        // Keeps the force of the last item turned, which stands for the group as long as its items
        // share one direction.
        carry = force;
        turned = true;
    }
    // Forces add up within a step, so the riding frog is pushed once, not once
    // per object: it then moves with the group. Only a frog riding this group
    // is carried; one on another group's log keeps its own ride.
    if (turned && frog && frogBody && frog->isColling && frog->rdngGrp.get() == &object()) {
        frogBody->setVelocity({0, 0});
        frogBody->addForce({carry, 0});
    }
}

// Items that have gone since the turn are skipped. The frog's own box is switched on too, provided
// at least one item is left.
void Surv_StgsRvsMveMgr::TnOnColl() {
    engine::SceneObject* frogObject = frg.get();
    for (const auto& ref : spedCtrlScrpts) {
        Surv_RiverObj* item = ref.get();
        if (!item) continue;
        if (frogObject)
            if (auto* box = frogObject->getComponent<engine::BoxCollider2D>())
                box->setEnabled(true);
        if (auto* box = onSelfOrParent<engine::BoxCollider2D>(item->object()))
            box->setEnabled(true);
    }
}

}  // namespace lilyhop
