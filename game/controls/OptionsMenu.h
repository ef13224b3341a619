#pragma once
// OptionsMenu: the options panel (template "OptionsPanel"), reached from the
// main menu and from the pause dialog. It lists the hop and pause actions
// with their rebindable key and pad button (RebindButton rows), the music and
// effects volumes (VolumeSetting rows), DEFAULTS and BACK.
//
//  - Open(): shows the panel, hides `behind` (the menu panel under it, so no
//    demonstration starts behind the options; may be empty) and opens it as
//    the top panel of the selection (UiSelection::openPanel) on
//    `defaultButton`, so the arrows and the pad move only between its buttons.
//    Close() undoes that and selects `returnButton`. Both work while the time
//    scale is 0.
//  - Rebinding: a RebindButton pressed asks for a new control; the next key
//    (or pad button, for a pad slot) is taken, from the frame after the press
//    on, so the Enter or south button that pressed it is not taken. A
//    refusal (hop_bindings.h) leaves the binding as it was and shows why in
//    `message`. While a row waits, the arrows and the d-pad are its alone:
//    they never move the selection too. The rows show, and a rebind checks,
//    the bindings in force: opening the panel applies the stored ones.
//  - Back (the panel's back button, pressed by Escape, the system back key
//    and the pads' Start and Back): while a row is waiting it cancels the
//    wait, otherwise it closes the panel; so does the pad's east button when
//    no row is waiting (for a pad slot it is a button like any other).
//  - While it is open, the scene's direction buttons (CtrlButtons) are
//    switched off, so keys pressed to move about the panel or taken as new
//    bindings never wait as hops for the moment play resumes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "engine/input/raw_input_event.h"

namespace lilyhop {

class CtrlButtons;
class RebindButton;

class OptionsMenu : public engine::Component {
  public:
    static constexpr const char* kTypeName = "OptionsMenu";
    static void describe(engine::TypeBuilder<OptionsMenu>& t) {
        t.field("behind", &OptionsMenu::behind);
        t.field("defaultButton", &OptionsMenu::defaultButton);
        t.field("returnButton", &OptionsMenu::returnButton);
        t.field("message", &OptionsMenu::message);
        t.field("backButton", &OptionsMenu::backButton);
        t.method("Open", &OptionsMenu::Open);
        t.method("Close", &OptionsMenu::Close);
        t.method("Defaults", &OptionsMenu::Defaults);
        t.method("Back", &OptionsMenu::Back);
    }

    engine::ObjectRef behind;         // Editor: hidden while the panel is open
    engine::ObjectRef defaultButton;  // Editor: selected when it opens
    engine::ObjectRef returnButton;   // Editor: selected when it closes
    engine::ObjectRef message;        // Editor: a Text for prompts and refusals
    engine::ObjectRef backButton;     // Editor: pressed by the back input (bound to Back)

    void Open();
    void Close();
    // Cancels a waiting row, or closes the panel.
    void Back();
    // Every binding back to the shipped one.
    void Defaults();
    // A row asks for its new control.
    void listen(RebindButton& row);
    bool listening() const { return static_cast<bool>(listeningTo_); }

    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

  private:
    void onRaw(const engine::RawInputEvent& e);
    void say(const std::string& text);
    void refreshRows();

    void silenceHops(bool silent);
    void stopListening();

    engine::CompRef<RebindButton> listeningTo_;
    std::vector<engine::CompRef<CtrlButtons>> silenced_;
    bool armed_ = false;  // the press that started listening is past
    int listener_ = 0;
};

}  // namespace lilyhop
