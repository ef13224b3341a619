#pragma once
// RateButton: the rate button that only thanks: it pulses until pressed once
// (stored under "PlayCounter"), plays its sound, and opens nothing.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class RateButton : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RateButton";
    static void describe(engine::TypeBuilder<RateButton>& t) {
        t.field("Audio_Button", &RateButton::Audio_Button);
        t.method("buttonPress", &RateButton::buttonPress);
        t.method("Ratnow", &RateButton::Ratnow);
    }
    static constexpr const char* kKey = "PlayCounter";

    // Editor: the press sound.
    engine::TemplateRef Audio_Button;

    void buttonPress();
    // Does nothing (delayed call from buttonPress).
    void Ratnow() {}
    void start() override;
};

}  // namespace lilyhop
