#pragma once
// HrtBmb: a heart bomb: rises (or sinks) to y = 3 over 1 s while it shrinks to
// 0.65, swells by 1.4 in 0.1 s and bursts at 1.1 s.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class HrtBmb : public engine::Component {
  public:
    static constexpr const char* kTypeName = "HrtBmb";
    static void describe(engine::TypeBuilder<HrtBmb>& t) {
        t.field("Exp_HrtBmb", &HrtBmb::Exp_HrtBmb);
        t.method("LtOffBmb", &HrtBmb::LtOffBmb);
    }
    engine::TemplateRef Exp_HrtBmb;
    void LtOffBmb();
    void start() override;
};

}  // namespace lilyhop
