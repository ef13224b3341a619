/*
 * Launches the shell once from the start step, deriving both force components from freSpd, which
 * is overwritten with kShellSpeed first.
 */
#include "game/hazards/TankBllt.h"

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody_2d.h"

namespace lilyhop {

void TankBllt::start() {
    freSpd = kShellSpeed;
    rig = object().getComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* body = rig.get();
    if (!body) return;
    const float x = 2 * freSpd;
    body->addForce({lftFre ? -x : x, kClimbShare * freSpd});
}

}  // namespace lilyhop
