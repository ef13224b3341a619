#pragma once
// RebindButton: one rebindable slot on the options panel, a button whose
// label shows the control the slot listens to now. Its press (bound to
// Listen) asks its OptionsMenu for a new control for `action` ("Jump_Forward",
// "Jump_Back", "Jump_Left", "Jump_Right" or "PauseDialogue"): a key, or with
// `pad` a pad button.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/controls/OptionsMenu.h"

namespace lilyhop {

class RebindButton : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RebindButton";
    static void describe(engine::TypeBuilder<RebindButton>& t) {
        t.field("action", &RebindButton::action);
        t.field("pad", &RebindButton::pad);
        t.field("menu", &RebindButton::menu);
        t.field("label", &RebindButton::label);
        t.method("Listen", &RebindButton::Listen);
    }

    std::string action = "Jump_Forward";  // Editor: the action of this slot
    bool pad = false;                     // Editor: the pad slot rather than the key
    engine::CompRef<OptionsMenu> menu;    // Editor: the panel it belongs to
    engine::ObjectRef label;              // Editor: a Text showing the control

    void Listen();
    // Shows the bound control, or "..." while the menu waits for a new one.
    void refresh(bool waiting = false);

    void onEnable() override { refresh(); }
};

}  // namespace lilyhop
