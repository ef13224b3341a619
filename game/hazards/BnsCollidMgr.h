#pragma once
// BnsCollidMgr: the grace second of a bonus object. Its start step switches
// the object's own CircleCollider2D off and CollTnOn switches it back on 1 s
// later, so a bonus object cannot be touched during its first second (a frog
// already overlapping it is touched once it comes back on). Without a circle
// collider it does nothing.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class BnsCollidMgr : public engine::Component {
  public:
    static constexpr const char* kTypeName = "BnsCollidMgr";
    static void describe(engine::TypeBuilder<BnsCollidMgr>& t) {
        t.method("CollTnOn", &BnsCollidMgr::CollTnOn);
    }

    static constexpr float kGraceTime = 1;  // seconds untouchable after the start step

    void start() override;
    // Switches the own circle collider back on.
    void CollTnOn();
};

}  // namespace lilyhop
