/*
 * Fires shells on a random clock: start draws the first wait, and update shoots, then draws the
 * next.
 */
#include "game/hazards/TankFre.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"

namespace lilyhop {

void TankFre::start() {
    nxtFreTmr = static_cast<float>(session().random().integer(4, 10));  // 4 to 9 s
}

void TankFre::update(float dt) {
    tmr += dt;
    if (!(nxtFreTmr < tmr)) return;
    // Zeroing drops any overshoot, so the next wait counts from this frame.
    tmr = 0;
    if (engine::SceneObject* muzzle = spnPosit.get()) {
        engine::instantiate(world(), prf_TnkBlt, muzzle->position(), {0, 0, 0});
    }
    nxtFreTmr = static_cast<float>(session().random().integer(6, 12));  // 6 to 11 s
}

}  // namespace lilyhop
