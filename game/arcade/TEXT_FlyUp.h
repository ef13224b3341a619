#pragma once
// TEXT_FlyUp: a pop-up text that only drifts and fades. In its start step it
// fades to alpha 0 over 2 s and drifts over 1.5 s (linear): up by 2 (flyUp),
// down by 2 (flyDown), up and to the right by 2.5 (flyUpRgt), or up and to the
// left by 1.5 when neither flyUp nor flyDown is set. Flags that ask for
// several drifts follow the tween rules: the later move-by replaces the
// earlier one. The object's lifetime is set on its template.
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class TEXT_FlyUp : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TEXT_FlyUp";
    static void describe(engine::TypeBuilder<TEXT_FlyUp>& t) {
        t.field("flyUp", &TEXT_FlyUp::flyUp);
        t.field("flyDown", &TEXT_FlyUp::flyDown);
        t.field("flyUpRgt", &TEXT_FlyUp::flyUpRgt);
    }

    bool flyUp = false;     // editor: drift up by 2
    bool flyDown = false;   // editor: drift down by 2
    bool flyUpRgt = false;  // editor: drift up and right by 2.5

    void start() override;
};

}  // namespace lilyhop
