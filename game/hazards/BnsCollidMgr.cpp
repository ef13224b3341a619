/*
 * Looks the collider up afresh in both steps and keeps no pointer to it, so each step copes by
 * itself with finding none.
 */
#include "game/hazards/BnsCollidMgr.h"

#include "engine/core/scene_object.h"
#include "engine/physics/circle_collider_2d.h"

namespace lilyhop {

void BnsCollidMgr::start() {
    if (auto* c = object().getComponent<engine::CircleCollider2D>()) c->setEnabled(false);
    invoke("CollTnOn", kGraceTime);
}

void BnsCollidMgr::CollTnOn() {
    if (auto* c = object().getComponent<engine::CircleCollider2D>()) c->setEnabled(true);
}

}  // namespace lilyhop
