/*
 * Counts play time and, whenever the drawn wait is passed, draws a new wait and launches one
 * random points object. start() draws the first wait, update() runs the clock, and spawn() picks
 * the template, makes the copy and pushes it. The clock is reset before spawn() is called, so a
 * spawn that ends early costs a full wait and is not retried in the next frame.
 */
#include "game/hazards/ExtraPointsManager.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

void ExtraPointsManager::start() {
    // The upper bound is exclusive, so the + 1 lets the maximum be drawn: integer(16, 18) yields
    // 16 or 17.
    randomNxtSpawn =
        static_cast<float>(session().random().integer(kFirstWaitMin, kFirstWaitMax + 1));
}

void ExtraPointsManager::onCreate() {
    object().setProcessMode(engine::ProcessMode::WhilePlaying);
}

void ExtraPointsManager::update(float dt) {
    spnTimer += dt;
    if (randomNxtSpawn < spnTimer) {
        spnTimer = 0;
        randomNxtSpawn = static_cast<float>(session().random().integer(kWaitMin, kWaitMax + 1));
        spawn();
    }
}

engine::Vec2 ExtraPointsManager::launchForce(int direction, float launchSpeed) {
    // With launchSpeed 3, d is 6 and direction 2 gives (-6, -6).
    const float d = 2 * launchSpeed;
    switch (direction) {
        case 0:
            return {-d, d};
        case 1:
            return {d, d};
        case 2:
            return {-d, -d};
        default:
            return {d, -d};
    }
}

void ExtraPointsManager::spawn() {
    randomObject = session().random().integer(0, kObjectKinds);
    thisObject = templateFor(randomObject);
    engine::SceneObject* at = spnPosition.get();
    // The kind and template drawn last are already updated here, even when no copy follows.
    if (!at) return;
    const engine::Vec3 p = at->position();
    engine::SceneObject* copy =
        engine::instantiate(world(), thisObject, {p.x, p.y, kSpawnDepth}, {0, 0, 0});
    thisBnsObject = copy;
    if (!copy) return;
    rb = copy->getComponent<engine::Rigidbody2D>();
    randomLanchDirection = session().random().integer(0, kDirections);
    if (engine::Rigidbody2D* body = rb.get())
        body->addForce(launchForce(randomLanchDirection, launchSpeed));
}

const engine::TemplateRef& ExtraPointsManager::templateFor(int kind) const {
    switch (kind) {
        case 0:
            return Prf_ExtraPoints10;
        case 1:
            return Prf_ExtraPoints20;
        case 2:
            return Prf_ExtraPoints30;
        case 3:
            return Prf_ExtraPoints40;
        default:
            return Prf_ExtraPoints50;
    }
}

}  // namespace lilyhop
