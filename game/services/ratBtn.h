#pragma once
// ratBtn: the rate button that opens the game's store page. It pulses until
// pressed once (stored under "PlyCnter"); each press opens the store page
// 1 s later (rate_button.h, outside_links.h).
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class ratBtn : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ratBtn";
    static void describe(engine::TypeBuilder<ratBtn>& t) {
        t.field("Audio_Button", &ratBtn::Audio_Button);
        t.method("buttonPress", &ratBtn::buttonPress);
        t.method("Ratnow", &ratBtn::Ratnow);
    }
    static constexpr const char* kKey = "PlyCnter";

    // Editor: the press sound.
    engine::TemplateRef Audio_Button;

    void buttonPress();
    // Opens the store page (delayed call from buttonPress).
    void Ratnow();
    void start() override;
};

}  // namespace lilyhop
