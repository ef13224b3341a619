#pragma once
// MenuPanel: how one menu panel (or dialog) meets the keyboard and the pad.
//  - Focus: when the panel comes to rest in the middle of the view (no tween
//    moving it), it opens as a panel of the selection (UiSelection::openPanel):
//    defaultButton becomes the selected widget, and the arrows reach only
//    the panel's own buttons while it is the top panel (a dialog opened over
//    it takes the keys until it closes). Leaving the view or being disabled
//    closes it. While it is the top panel, a lost or off-screen selection
//    goes back to defaultButton, so the arrows always start from a button
//    the player can see. Coming back (a dialog that hid it closed, the
//    carousel returned to it) it opens on the button that was selected when
//    it closed, the one that opened the dialog or moved the carousel, if
//    that button can still be pressed; else on defaultButton.
//  - Back: the back input (Escape, the system back key, a pad's Start or
//    Back) and the pad's east button press backButton of the top panel (the
//    panel's own back or quit button), so every way back works exactly like
//    that button.
// Put it on the panel's root object; a closed dialog is an inactive object,
// whose MenuPanel neither focuses nor listens.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class MenuPanel : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MenuPanel";
    static void describe(engine::TypeBuilder<MenuPanel>& t) {
        t.field("defaultButton", &MenuPanel::defaultButton);
        t.field("backButton", &MenuPanel::backButton);
    }

    engine::ObjectRef defaultButton;  // Editor: selected when the panel opens
    engine::ObjectRef backButton;     // Editor: pressed by Escape / east; may be empty

    // The panel stands still in the middle of the view.
    bool restsInView() const;
    // Presses backButton if the panel rests in view; true if it did.
    bool goBack();

    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

  private:
    void close();
    engine::SceneObject* openingButton() const;

    int listener_ = 0;
    bool wasInView_ = false;
    engine::ObjectRef resumeButton_;  // selected when the panel last closed
};

}  // namespace lilyhop
