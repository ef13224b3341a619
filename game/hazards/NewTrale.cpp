/*
 * Copies a template at the object's position whenever enough frame time has added up.
 */
#include "game/hazards/NewTrale.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"

namespace lilyhop {

void NewTrale::update(float dt) {
    tmr += dt;
    if (!(Inter < tmr)) return;
    engine::instantiate(world(), pref_Trale, object().position(), {0, 0, 0});
    // Drops the excess: with 0.02 s frames and Inter 0.05, pieces come every 0.06 s.
    tmr = 0;
}

}  // namespace lilyhop
