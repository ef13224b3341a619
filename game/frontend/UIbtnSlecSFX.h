#pragma once
// UIbtnSlecSFX: the selection sound of a menu button. plySFX is bound to the
// button's selection event (Button.onSelectTargets / onSelectMethods). It
// stays silent until 0.1 s after the scene starts, so the selection a menu
// makes when it opens plays nothing, and while arcade play runs
// (AppManager.isPlaying), so a dialog over a stage does not chirp.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class UIbtnSlecSFX : public engine::Component {
  public:
    static constexpr const char* kTypeName = "UIbtnSlecSFX";
    static void describe(engine::TypeBuilder<UIbtnSlecSFX>& t) {
        t.field("SFX_BtnSlec", &UIbtnSlecSFX::SFX_BtnSlec);
        t.method("plySFX", &UIbtnSlecSFX::plySFX);
        t.method("AllowSfx", &UIbtnSlecSFX::AllowSfx);
    }

    static constexpr float kQuietAtStart = 0.1f;  // s

    // Editor: the selection sound.
    engine::TemplateRef SFX_BtnSlec;
    // Set 0.1 s after start.
    bool canPlaySfx = false;

    void plySFX();    // the button was selected
    void AllowSfx();  // sets canPlaySfx (delayed call)

    void start() override;
};

}  // namespace lilyhop
