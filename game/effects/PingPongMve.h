#pragma once
// PingPongMve: a shuttle. Its object's rigid body is pushed right, then left,
// then right again, every mveChange seconds: each turn stops the body and
// applies one ordinary force of mveVect x speed along x for one physics step
// (Movement_Rgt, Movement_Lft: delayed calls, each scheduling the other).
// It starts to the right when isMveRgt is set, else to the left.
//
// The drift after each push is force x physics step / mass (the body's
// gravity and drag are the scene's business: a shuttle normally has gravity
// scale 0).
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "engine/physics/rigidbody_2d.h"

namespace lilyhop {

class PingPongMve : public engine::Component {
  public:
    static constexpr const char* kTypeName = "PingPongMve";
    static void describe(engine::TypeBuilder<PingPongMve>& t) {
        t.field("mveVect", &PingPongMve::mveVect);
        t.field("speed", &PingPongMve::speed);
        t.field("mveChange", &PingPongMve::mveChange);
        t.field("isMveRgt", &PingPongMve::isMveRgt);
        t.method("Movement_Lft", &PingPongMve::Movement_Lft);
        t.method("Movement_Rgt", &PingPongMve::Movement_Rgt);
    }

    float mveVect = 1;                        // editor: push along x, times speed (newtons)
    float speed = 1;                          // editor: push multiplier
    float mveChange = 1;                      // editor: seconds between turns
    bool isMveRgt = false;                    // editor: the first push goes right
    engine::CompRef<engine::Rigidbody2D> rb;  // the object's own body, found at start

    // Stop, push right, schedule Movement_Lft (delayed call).
    void Movement_Rgt();
    // Stop, push left, schedule Movement_Rgt (delayed call).
    void Movement_Lft();

    void start() override;

  private:
    // Stops the body and pushes it by `force` along x; false when the body is missing.
    bool push(float force);
};

}  // namespace lilyhop
