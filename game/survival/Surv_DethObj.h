#pragma once
// Surv_DethObj: a kill object of the platform-hopping test scene, drifting in
// the gap between two disks of its row (`par`, carrying ObjRowCtrller). Its
// object carries the kill tag the test frog dies on ("RoadKill"), a trigger
// box and a rigid body with the disks' mass, so the same push gives it the
// disks' speed.
//
// Start: finds the wrap borders and its rigid body, and calls StatMve 0.01 s
// later, once the row has laid its disks. StatMve puts it, keeping y and z,
// at the middle between RvrObj_L and RvrObj_R; with isSingle_Lft at the x of
// SingleObj_L plus half the distance between RvrObj_L and RvrObj_R; with
// isSingle_Rgt at the x of SingleObj_R minus that half distance; then pushes
// it once with its row's push, (-sped, 0) for a left-moving row, else
// (+sped, 0). Each frame it wraps as the disks do, by its row's direction.
// The row fills in the disk fields (ObjRowCtrller); a missing disk or row
// ends the step.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class ObjRowCtrller;

class Surv_DethObj : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_DethObj";
    static void describe(engine::TypeBuilder<Surv_DethObj>& t) {
        t.field("par", &Surv_DethObj::par);
        t.field("RvrObj_L", &Surv_DethObj::RvrObj_L);
        t.field("RvrObj_R", &Surv_DethObj::RvrObj_R);
        t.field("SingleObj_L", &Surv_DethObj::SingleObj_L);
        t.field("SingleObj_R", &Surv_DethObj::SingleObj_R);
        t.field("isSingle_Lft", &Surv_DethObj::isSingle_Lft);
        t.field("isSingle_Rgt", &Surv_DethObj::isSingle_Rgt);
        t.method("StatMve", &Surv_DethObj::StatMve);
    }

    engine::ObjectRef par;                       // its row
    engine::ObjectRef RvrObj_L, RvrObj_R;        // the two disks it sits between
    engine::ObjectRef SingleObj_L, SingleObj_R;  // the disk of a one-sided placement
    bool isSingle_Lft = false;                   // placed half a gap right of SingleObj_L
    bool isSingle_Rgt = false;                   // placed half a gap left of SingleObj_R

    // ---- working state
    float xPosit = 0;                              // the x StatMve chose
    engine::CompRef<engine::Rigidbody2D> rb;       // own rigid body
    engine::ObjectRef L_HorizReset, R_HorizReset;  // the wrap borders

    // Places and pushes the kill object (delayed call, 0.01 s after start).
    void StatMve();

    void start() override;
    void update(float dt) override;

  private:
    ObjRowCtrller* row() const;
};

}  // namespace lilyhop
