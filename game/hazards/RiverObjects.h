#pragma once
// RiverObjects: a river lane object (log, turtle, rock ...) that drifts
// sideways at a steady speed and comes back in at the far edge.
//
// Start step: raises `speed`, finds the wrap borders, takes the own rigid
// body and gives it one push (see lane_drift.h). Per-frame step: an object
// at or past the border it drifts towards jumps to the other border's x.
// It moves only through its body's velocity except at that jump, so a frog
// that copies the velocity rides along until the wrap.
//
// Scene set-up: the object needs a Rigidbody2D (its mass, drag and gravity
// scale set so one push gives a steady drift) and the two wrap borders must
// exist when it starts. A missing border or body ends the step quietly.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class RiverObjects : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RiverObjects";
    static void describe(engine::TypeBuilder<RiverObjects>& t) {
        t.field("speed", &RiverObjects::speed);
        t.field("left", &RiverObjects::left);
        t.field("drawnFacing", &RiverObjects::drawnFacing);
        t.field("isRetro", &RiverObjects::isRetro);
    }

    // Editor fields.
    float speed = 0;          // strength of the one push (force units); raised at start
    bool left = false;        // true: drifts to the left; false: to the right
    std::string drawnFacing;  // "left" / "right": way the art points; mirrored to face the drift
    bool isRetro = false;     // retro stage object: smaller start-up raise of speed

    // Working state, set by the start step (not editor fields).
    engine::CompRef<engine::Rigidbody2D> rb;  // own rigid body
    engine::ObjectRef L_HorizReset;           // object tagged "L_HorizReset"
    engine::ObjectRef R_HorizReset;           // object tagged "R_HorizReset"

    void start() override;
    void update(float dt) override;
};

}  // namespace lilyhop
