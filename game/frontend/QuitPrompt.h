#pragma once
// QuitPrompt: "quit the game?" asked before leaving. Ask shows `dialog` and
// hides `behind` (the panel it covers, so the arrows stay in the dialog);
// Stay does the reverse; Leave ends the game after the current frame. The
// dialog's buttons are bound to Leave and Stay, the first panel's Quit
// button to Ask; Escape on the first panel presses Quit, in the dialog it
// presses the "no" button (each through its MenuPanel).
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class QuitPrompt : public engine::Component {
  public:
    static constexpr const char* kTypeName = "QuitPrompt";
    static void describe(engine::TypeBuilder<QuitPrompt>& t) {
        t.field("dialog", &QuitPrompt::dialog);
        t.field("behind", &QuitPrompt::behind);
        t.method("Ask", &QuitPrompt::Ask);
        t.method("Stay", &QuitPrompt::Stay);
        t.method("Leave", &QuitPrompt::Leave);
    }

    engine::ObjectRef dialog;  // Editor: the question with its two buttons
    engine::ObjectRef behind;  // Editor: hidden while the question shows

    void Ask();
    void Stay();
    void Leave();

  private:
    void show(bool asking);
};

}  // namespace lilyhop
