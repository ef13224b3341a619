/*
 * Two methods keep each other going through delayed calls: each schedules the other only if its
 * push found a body, so a missing body ends the shuttle.
 */
#include "game/effects/PingPongMve.h"

#include "engine/core/scene_object.h"

namespace lilyhop {

void PingPongMve::start() {
    rb = object().getComponent<engine::Rigidbody2D>();
    if (isMveRgt) {
        Movement_Rgt();
    } else {
        Movement_Lft();
    }
}

bool PingPongMve::push(float force) {
    engine::Rigidbody2D* body = rb.get();
    if (!body) return false;
    // Without this stop, a push would only cancel the speed left by the opposite push before it,
    // and the body would halt instead of turning back.
    body->setVelocity({0, 0});
    body->addForce({force, 0});
    return true;
}

void PingPongMve::Movement_Rgt() {
    if (push(mveVect * speed)) invoke("Movement_Lft", mveChange);
}

void PingPongMve::Movement_Lft() {
    if (push(-mveVect * speed)) invoke("Movement_Rgt", mveChange);
}

}  // namespace lilyhop
