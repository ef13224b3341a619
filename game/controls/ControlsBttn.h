#pragma once
// ControlsBttn: a simpler controls-panel opener. It shows the panel at once,
// with no animation, and stops the game (time scale 0); if the panel is
// already shown it does nothing.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class ControlsBttn : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ControlsBttn";
    static void describe(engine::TypeBuilder<ControlsBttn>& t) {
        t.field("controlsBttn", &ControlsBttn::controlsBttn);
        t.field("SFX_BtnPress", &ControlsBttn::SFX_BtnPress);
        t.method("BttnAppear", &ControlsBttn::BttnAppear);
    }

    engine::ObjectRef controlsBttn;    // editor: the panel
    engine::TemplateRef SFX_BtnPress;  // editor: button sound

    // Shows the panel and stops time (button).
    void BttnAppear();
};

}  // namespace lilyhop
