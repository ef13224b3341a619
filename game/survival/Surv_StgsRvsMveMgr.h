#pragma once
// Surv_StgsRvsMveMgr: a river reversal group, on a parent of row objects.
// Every tmeIntvl seconds it turns them all 0.3 s later: each is stopped,
// its collider is off for 0.01 s, and it is pushed the other way with the
// group's speed (the sped of targSpedObj); a frog riding this group
// (Frg_Surv::isColling, with Frg_Surv::rdngGrp this object) is stopped and
// pushed the same way, once; a frog on another group's log is left alone.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class Surv_RiverObj;

class Surv_StgsRvsMveMgr : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_StgsRvsMveMgr";
    static void describe(engine::TypeBuilder<Surv_StgsRvsMveMgr>& t);

    float tmeIntvl = 4;
    engine::ObjectRef targSpedObj;
    std::vector<engine::CompRef<Surv_RiverObj>> spedCtrlScrpts;
    float tmr = 0;
    engine::ObjectRef frg;

    void CgeDrec();
    void TnOnColl();
    void start() override;
    void update(float dt) override;
};

}  // namespace lilyhop
