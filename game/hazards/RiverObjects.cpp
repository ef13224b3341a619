#include "game/hazards/RiverObjects.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/lane_drift.h"

namespace lilyhop {

void RiverObjects::start() {
    speed = raisedLaneSpeed(speed, isRetro, session().record<AppManagerRecord>().lap);
    faceTravel(object(), drawnFacing, left);
    L_HorizReset = world().findWithTag(kLeftBorderTag);
    R_HorizReset = world().findWithTag(kRightBorderTag);
    rb = object().getComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = rb.get()) pushLaneObject(*body, speed, left);
}

void RiverObjects::update(float) {
    engine::SceneObject* leftBorder = L_HorizReset.get();
    engine::SceneObject* rightBorder = R_HorizReset.get();
    if (!leftBorder || !rightBorder) return;
    // Two independent tests; each only acts at the edge the object drifts towards,
    // so an object that starts beyond the far border simply drifts in.
    if (object().position().x <= leftBorder->position().x && left) {
        setLaneX(object(), rightBorder->position().x);
    }
    if (object().position().x >= rightBorder->position().x && !left) {
        setLaneX(object(), leftBorder->position().x);
    }
}

}  // namespace lilyhop
