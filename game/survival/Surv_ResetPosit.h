#pragma once
// Surv_ResetPosit: puts its object at targObj's x + xOffst (own y, z 0).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/survival/slot_grid.h"

namespace lilyhop {

class Surv_ResetPosit : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_ResetPosit";
    static void describe(engine::TypeBuilder<Surv_ResetPosit>& t) {
        t.field("targObj", &Surv_ResetPosit::targObj);
        t.field("xOffst", &Surv_ResetPosit::xOffst);
    }
    engine::ObjectRef targObj;
    float xOffst = 0;
    void start() override;
};

}  // namespace lilyhop
