/*
 * Puts a kill object into its gap once and then keeps it drifting with the disks. start() looks up
 * what it needs and queues StatMve, which chooses the x and gives the only push; update() does
 * nothing but wrap. Direction and push are read from the row through row() and not stored here, so
 * the row must have drawn its sped before StatMve runs.
 */
#include "game/survival/Surv_DethObj.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/hazards/lane_drift.h"
#include "game/survival/ObjRowCtrller.h"

namespace lilyhop {

// Null when par yields no object or that object has no ObjRowCtrller; callers then leave out the
// push or the wrap.
ObjRowCtrller* Surv_DethObj::row() const {
    const engine::SceneObject* owner = par.get();
    return owner ? owner->getComponent<ObjRowCtrller>() : nullptr;
}

void Surv_DethObj::start() {
    L_HorizReset = world().findWithTag(kLeftBorderTag);
    R_HorizReset = world().findWithTag(kRightBorderTag);
    rb = object().getComponent<engine::Rigidbody2D>();
    invoke("StatMve", 0.01f);
}

void Surv_DethObj::StatMve() {
    const engine::SceneObject* left = RvrObj_L.get();
    const engine::SceneObject* right = RvrObj_R.get();
    if (!left || !right) return;
    // Absolute, so the order of the two disks does not matter: disks at -4 and 2 give 3, with the
    // middle at -1.
    const float halfGap = std::abs(right->position().x - left->position().x) / 2;
    xPosit = (left->position().x + right->position().x) / 2;
    // A one-sided placement replaces the middle: with a half gap of 3 and SingleObj_L at 2, x
    // becomes 5. If both flags are set, the right-hand one is applied last and wins.
    if (isSingle_Lft) {
        const engine::SceneObject* from = SingleObj_L.get();
        if (!from) return;
        xPosit = from->position().x + halfGap;
    }
    if (isSingle_Rgt) {
        const engine::SceneObject* from = SingleObj_R.get();
        if (!from) return;
        xPosit = from->position().x - halfGap;
    }
    setLaneX(object(), xPosit);
    const ObjRowCtrller* owner = row();
    engine::Rigidbody2D* body = rb.get();
    if (!owner || !body) return;
    body->addForce({owner->lft ? -owner->sped : owner->sped, 0});
}

void Surv_DethObj::update(float) {
    const ObjRowCtrller* owner = row();
    const engine::SceneObject* leftBorder = L_HorizReset.get();
    const engine::SceneObject* rightBorder = R_HorizReset.get();
    if (!owner || !leftBorder || !rightBorder) return;
    const float x = object().position().x;
    if (owner->lft && x <= leftBorder->position().x) setLaneX(object(), rightBorder->position().x);
    if (!owner->lft && x >= rightBorder->position().x) setLaneX(object(), leftBorder->position().x);
}

}  // namespace lilyhop
