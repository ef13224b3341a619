/*
 * Drives one mover by single pushes: start gives the first, and update only wraps it at a border
 * and runs the timer that calls turn. The flag lft decides the sign of the push and the border
 * watched, and start faces the sprite by it, so turn has to change it together with the velocity
 * and the sprite.
 */
#include "game/survival/Surv_Cas.h"

#include <cmath>

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void Surv_Cas::describe(engine::TypeBuilder<Surv_Cas>& t) {
    t.field("sped", &Surv_Cas::sped);
    t.field("lft", &Surv_Cas::lft);
    t.field("rwYMark", &Surv_Cas::rwYMark);
    t.field("needYOffst", &Surv_Cas::needYOffst);
    t.field("rvs", &Surv_Cas::rvs);
    t.field("nxtRvsTme", &Surv_Cas::nxtRvsTme);
    t.field("MainSprit", &Surv_Cas::MainSprit);
    t.field("SFX_Turn", &Surv_Cas::SFX_Turn);
}

void Surv_Cas::start() {
    rigBdy = object().getComponent<engine::Rigidbody2D>();
    L_HorizReset = world().findWithTag("L_HorizReset");
    R_HorizReset = world().findWithTag("R_HorizReset");
    frg = world().findWithTag("Player");
    engine::SceneObject& self = object();
    if (const engine::SceneObject* marker = rwYMark.get()) {
        const float y = marker->position().y - (needYOffst ? kYOffset : 0);
        self.setPosition({self.position().x, y, 0});
    }
    // Face the way it moves (the sprite is drawn facing left); turns flip it.
    if (engine::SceneObject* sprite = MainSprit.get()) {
        const engine::Vec3 e = sprite->localEuler();
        sprite->setLocalEuler({e.x, lft ? 0.0f : 180.0f, e.z});
    }
    // Added once, before the first push, so later turns push with the same total.
    sped += kExtraPush;
    if (engine::Rigidbody2D* body = rigBdy.get()) body->addForce({lft ? -sped : sped, 0});
}

void Surv_Cas::update(float dt) {
    engine::SceneObject& self = object();
    const engine::Vec3 p = self.position();
    const engine::SceneObject* left = L_HorizReset.get();
    const engine::SceneObject* right = R_HorizReset.get();
    if (left && right) {
        if (lft && p.x <= left->position().x) self.setPosition({right->position().x, p.y, p.z});
        if (!lft && p.x >= right->position().x) self.setPosition({left->position().x, p.y, p.z});
    }
    if (!rvs) return;
    tmr += dt;
    if (tmr > nxtRvsTme) turn();
}

void Surv_Cas::turn() {
    tmr = 0;
    ++turns;
    if (engine::Rigidbody2D* body = rigBdy.get()) {
        // The old motion is cancelled first; otherwise an equal opposite push would mostly just
        // stop the body instead of reversing it.
        body->setVelocity({0, 0});
        // lft still holds the old direction here, so the signs are the opposite of those in start.
        body->addForce({lft ? sped : -sped, 0});
    }
    lft = !lft;
    if (engine::SceneObject* sprite = MainSprit.get())
        engine::rotateBy(*sprite, {.y = 0.5f}, engine::linearOver(0));
    // The upper bound is exclusive, hence the + 1 that lets 7 be drawn.
    nxtRvsTme = static_cast<float>(session().random().integer(kTurnMin, kTurnMax + 1));
    // Only height counts: a mover far to the side but 7 units above the frog still sounds, one 8
    // above does not.
    if (const engine::SceneObject* frog = frg.get();
        frog && std::fabs(frog->position().y - object().position().y) < kHearing)
        engine::instantiate(world(), SFX_Turn, {0, 0, 0});
}

}  // namespace lilyhop
