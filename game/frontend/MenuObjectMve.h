#pragma once
// MenuObjectMve: a menu object that slides into the place the scene gives it.
// At start it jumps by (xMveAmount, yMveAmount) along its own axes, then
// moves back by the opposite amount over mveTime s, linear, from 0.001 s on.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class MenuObjectMve : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MenuObjectMve";
    static void describe(engine::TypeBuilder<MenuObjectMve>& t) {
        t.field("xMveAmount", &MenuObjectMve::xMveAmount);
        t.field("yMveAmount", &MenuObjectMve::yMveAmount);
        t.field("mveTime", &MenuObjectMve::mveTime);
    }

    static constexpr float kSlideDelay = 0.001f;  // s

    float xMveAmount = 0, yMveAmount = 0;  // Editor: the offset it slides in from
    float mveTime = 1;                     // Editor: s

    void start() override;
};

}  // namespace lilyhop
