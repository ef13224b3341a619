#pragma once
// RetroBarTint: colours the fill of the retro timer bar by what is left, so
// the bar reads at a glance: `normalColor` while more than `lowBelow` of the
// bar is left, `lowColor` from there down. It only reads the slider.
#include "engine/base/math.h"
#include "engine/components/image_widget.h"
#include "engine/components/slider.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class RetroBarTint : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RetroBarTint";
    static void describe(engine::TypeBuilder<RetroBarTint>& t) {
        t.field("bar", &RetroBarTint::bar);
        t.field("fill", &RetroBarTint::fill);
        t.field("normalColor", &RetroBarTint::normalColor);
        t.field("lowColor", &RetroBarTint::lowColor);
        t.field("lowBelow", &RetroBarTint::lowBelow);
    }

    engine::CompRef<engine::Slider> bar;        // the timer bar
    engine::CompRef<engine::ImageWidget> fill;  // its fill
    engine::Color normalColor{0.55f, 0.94f, 0.25f, 1};
    engine::Color lowColor{0.85f, 0.13f, 0.13f, 1};
    float lowBelow = 0.25f;  // share of the bar's range

    void update(float dt) override;
};

}  // namespace lilyhop
