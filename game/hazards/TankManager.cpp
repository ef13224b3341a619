#include "game/hazards/TankManager.h"

#include "engine/components/animator.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/tween/tween.h"

namespace lilyhop {

namespace {

// Waits in whole seconds; the upper bound of an integer draw is never drawn.
float drawMoveWait(engine::Random& random) {
    return static_cast<float>(random.integer(3, 6));  // 3, 4 or 5 s
}
float drawFireWait(engine::Random& random) {
    return static_cast<float>(random.integer(4, 8));  // 4 to 7 s
}

}  // namespace

void TankManager::start() {
    thsAnimator = object().getComponentInChildren<engine::Animator>(true);
    if (engine::Animator* anim = thsAnimator.get()) anim->pause();
    mveIntervalTime = drawMoveWait(session().random());
    fireInterval = drawFireWait(session().random());
}

void TankManager::update(float dt) {
    timer += dt;
    if (mveIntervalTime <= timer) {
        timer = 0;
        move();
    }
    fireTimer += dt;
    if (fireInterval <= fireTimer) {
        fireInterval = drawFireWait(session().random());
        fireTimer = 0;
        fire();
    }
}

void TankManager::turnOffAnimator() {
    if (engine::Animator* anim = thsAnimator.get()) anim->pause();
}

void TankManager::move() {
    if (engine::Animator* anim = thsAnimator.get()) anim->resume();
    invoke("turnOffAnimator", kShuttleTime);
    mveIntervalTime = drawMoveWait(session().random());
    float shift = 0;
    if (isMoveRight) shift += shuttleStep();
    if (isMoveLeft) shift += shuttleStep();
    // With both flags the two shuttle steps of one movement cancel out. Issued
    // as two moves, the second would replace the first and the tank would
    // creep 0.5 to the right at every movement until it left the screen; one
    // move of the sum keeps it on its spot instead, rumbling its tracks, which
    // is what a player would expect of a tank parked in its lane.
    if (shift != 0) {
        engine::moveBy(object(), {.x = shift},
                       {.time = kShuttleTime, .ease = engine::Ease::linear});
    }
}

float TankManager::shuttleStep() {
    if (currPosit == 0) {
        currPosit = 1;
        return -kShuttleDistance;
    }
    currPosit = 0;
    return kShuttleDistance;
}

void TankManager::fire() {
    engine::SceneObject* muzzle = firePosition.get();
    if (!muzzle) return;
    const engine::Vec3 at = muzzle->position();
    engine::instantiate(world(), bullet, {at.x, at.y, kShellDepth}, {0, 0, 0});
}

}  // namespace lilyhop
