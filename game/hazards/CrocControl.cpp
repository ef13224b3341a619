/*
 * Alternates between a polled clock and a delayed call: update() measures the shut phase, and
 * resetSpr() ends the bite. canDis passes control between them and is false during the initial
 * delay and during a bite.
 */
#include "game/hazards/CrocControl.h"

#include "engine/components/sprite_renderer.h"
#include "engine/core/scene_object.h"

namespace lilyhop {

void CrocControl::start() {
    s_Rend = object().getComponent<engine::SpriteRenderer>();
    setZoneActive(false);
    invoke("DelayedStart", delay);
    show(sprite_Croc);
}

void CrocControl::update(float dt) {
    if (canDis) sprtimer += dt;
    if (sprtimer >= kShutTime) {
        canDis = false;
        // The threshold test runs even while the clock is stopped, so without this zero the next
        // frame would start another bite.
        sprtimer = 0;
        show(sprite_CrocTeeth);
        setZoneActive(true);
        invoke("resetSpr", kBiteTime);
    }
}

void CrocControl::DelayedStart() {
    canDis = true;
}

void CrocControl::resetSpr() {
    canDis = true;
    show(sprite_Croc);
    setZoneActive(false);
}

void CrocControl::show(const engine::SpriteRef& sprite) {
    if (engine::SpriteRenderer* rend = s_Rend.get()) rend->sprite = sprite;
}

void CrocControl::setZoneActive(bool on) {
    if (engine::SceneObject* zone = dieObject.get()) zone->setActive(on);
}

}  // namespace lilyhop
