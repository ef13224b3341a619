#pragma once
// TankBllt: a tank shell. At start it gives its own rigid body one ordinary
// force, acting for a single physics step (see lane_drift.h for the push
// rule): x = -2 x freSpd when `lftFre`, +2 x freSpd otherwise, and
// y = +0.2 x freSpd, a slight climb. With freSpd = 0.0055 that is
// (-/+0.011, 0.0011) newtons; the speed gained is force x 0.02 s / mass.
// After that the shell flies on under its body's settings (mass, drag,
// gravity scale, set on the template), and the template decides how long it
// lives (for instance with AutoDelete) and, by its tag, what it does to the
// frog. A shell without a rigid body stays where it was made.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class TankBllt : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TankBllt";
    static void describe(engine::TypeBuilder<TankBllt>& t) { t.field("lftFre", &TankBllt::lftFre); }

    // The shell speed unit set at start (force units) and the climb as a
    // share of it.
    static constexpr float kShellSpeed = 0.0055f;
    static constexpr float kClimbShare = 0.2f;

    // ---- editor field (template)
    bool lftFre = false;  // true: flies to the left; false: to the right

    // ---- working state (start step)
    float freSpd = 0;                          // shell speed unit
    engine::CompRef<engine::Rigidbody2D> rig;  // own rigid body

    void start() override;
};

}  // namespace lilyhop
