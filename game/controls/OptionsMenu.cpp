#include "game/controls/OptionsMenu.h"

#include "engine/components/text.h"
#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/controls/CtrlButtons.h"
#include "game/controls/RebindButton.h"
#include "game/controls/hop_bindings.h"

namespace lilyhop {

void OptionsMenu::Open() {
    // The rows show and check the bindings in force, which are the stored
    // ones also where no hop map has applied them yet (the main menu).
    applyStoredBindings(session());
    if (engine::SceneObject* b = behind.get()) b->setActive(false);
    object().setActive(true);
    silenceHops(true);
    stopListening();
    say("");
    engine::UiSelection::openPanel(world(), &object(), defaultButton.get(), backButton.get());
}

void OptionsMenu::Close() {
    stopListening();
    object().setActive(false);
    silenceHops(false);
    if (engine::SceneObject* b = behind.get()) b->setActive(true);
    // The selection goes back to the button that opened the panel, under the
    // panel below (the pause dialog), which keeps it.
    engine::UiSelection::select(world(), returnButton.get());
    engine::UiSelection::closePanel(world(), &object());
}

void OptionsMenu::Back() {
    RebindButton* row = listeningTo_.get();
    if (!row) {
        Close();
        return;
    }
    stopListening();
    row->refresh();
    say("");
}

void OptionsMenu::Defaults() {
    stopListening();
    restoreDefaultBindings(session());
    refreshRows();
    say("DEFAULT CONTROLS BACK");
}

void OptionsMenu::listen(RebindButton& row) {
    if (RebindButton* previous = listeningTo_.get()) previous->refresh();
    listeningTo_ = engine::CompRef<RebindButton>(&row);
    armed_ = false;
    // The next arrow or d-pad press is the row's, refused or not; it never
    // moves the selection to another row as well.
    engine::UiSelection::holdNavigation(world(), &object());
    row.refresh(true);
    say(row.pad ? "PRESS A PAD BUTTON (START: CANCEL)" : "PRESS A KEY (ESCAPE: CANCEL)");
}

void OptionsMenu::onEnable() {
    if (!listener_)
        listener_ =
            world().input().addRawListener([this](const engine::RawInputEvent& e) { onRaw(e); });
}

void OptionsMenu::onDisable() {
    world().input().removeRawListener(listener_);
    listener_ = 0;
    if (RebindButton* row = listeningTo_.get()) row->refresh();
    stopListening();
}

void OptionsMenu::update(float) {
    // Runs while the time scale is 0 too: the panel is used from the pause dialog.
    if (listeningTo_) armed_ = true;
}

void OptionsMenu::onRaw(const engine::RawInputEvent& e) {
    // The back input reaches Back through the panel's back button first; the
    // pad's east button is a menu's own back, as on the menu panels.
    RebindButton* row = listeningTo_.get();
    if (e.down && !row && e.control == "buttonEast" &&
        engine::UiSelection::topPanel(world()) == &object()) {
        Close();
        return;
    }
    if (!e.down || !row || !armed_) return;
    const bool pad = e.device == engine::DeviceKind::Gamepad;
    if (pad != row->pad) return;  // a key for a pad slot, or the reverse
    const auto action = hopActionNamed(row->action);
    if (!action) return;
    const RebindResult result = rebind(session(), *action, row->pad, e.control);
    stopListening();
    refreshRows();
    say(result.message);
}

void OptionsMenu::stopListening() {
    listeningTo_ = {};
    engine::UiSelection::holdNavigation(world(), nullptr);
}

void OptionsMenu::silenceHops(bool silent) {
    if (!silent) {
        for (auto& ref : silenced_)
            if (CtrlButtons* c = ref.get()) c->setEnabled(true);
        silenced_.clear();
        return;
    }
    world().forEachObject([this](engine::SceneObject& o) {
        auto* c = o.getComponent<CtrlButtons>();
        if (!c || !c->enabled()) return;
        c->setEnabled(false);
        silenced_.emplace_back(c);
    });
}

void OptionsMenu::say(const std::string& text) {
    engine::SceneObject* o = message.get();
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->text = text;
}

void OptionsMenu::refreshRows() {
    world().forEachObject([](engine::SceneObject& o) {
        if (auto* row = o.getComponent<RebindButton>()) row->refresh();
    });
}

}  // namespace lilyhop
