/*
 * Edits a copy of the player's name in typed_ and redraws it after each change; the account is
 * untouched until Save has passed its checks. Open loads the stored name, builds the keys on first
 * use and shows the panel, and both Save and Cancel leave through close.
 */
#include "game/services/BoardNameEntry.h"

#include <cstring>

#include "engine/components/button.h"
#include "engine/components/text.h"
#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/services/online_board.h"
#include "game/frontend/MenuPanel.h"
#include "game/services/NameKey.h"

namespace lilyhop {
namespace {

void setText(const engine::ObjectRef& ref, const std::string& text) {
    if (ref)
        if (auto* t = ref->getComponent<engine::Text>()) t->text = text;
}

}  // namespace

std::string BoardNameEntry::buttonText(engine::OnlineBoard& board) {
    return "NAME: " + board.account().displayName();
}

engine::OnlineBoard* BoardNameEntry::board() const {
    // Null when the session's leaderboard client is of another kind; Open then does nothing and
    // Save just closes.
    return dynamic_cast<engine::OnlineBoard*>(&engine::leaderboardClient(session()));
}

void BoardNameEntry::makeKeys() {
    // Reopening the panel reuses the keys already laid out. While the template or the anchor is
    // missing the flag stays false, so a later Open tries again.
    if (keysMade_ || !keys || !Prf_Key) return;
    keysMade_ = true;
    const engine::Vec3 origin = keys->position();
    const int perRow = columns > 0 ? columns : 8;
    for (int i = 0; kKeys[i]; ++i) {
        engine::Vec3 at = origin;
        // Column is the remainder and row the quotient: with 8 columns and the default keyStep,
        // key 10 ("K") sits in column 2 of row 1, 1.8 right of the origin and 0.8 below it.
        at.x += keyStep.x * static_cast<float>(i % perRow);
        at.y -= keyStep.y * static_cast<float>(i / perRow);
        engine::SceneObject* key = engine::instantiate(world(), Prf_Key, at);
        if (!key) return;
        key->setParent(keys.get());
        const std::string c(1, kKeys[i]);
        key->setName("Key_" + c);
        if (auto* k = key->getComponent<NameKey>()) k->character = c;
        if (auto* b = key->getComponent<engine::Button>()) {
            b->onClickTargets = {engine::ObjectRef(key)};
            b->onClickMethods = {"NameKey.Press"};
        }
        if (engine::SceneObject* label = key->findChild("Label"))
            if (auto* t = label->getComponent<engine::Text>()) t->text = c;
        // The panel opens on the first key.
        if (i == 0 && entryObj)
            if (auto* panel = entryObj->getComponent<MenuPanel>())
                panel->defaultButton = engine::ObjectRef(key);
    }
}

void BoardNameEntry::Open() {
    engine::OnlineBoard* b = board();
    if (!b) return;
    typed_ = b->account().name();
    // Runs before the panel is activated, so the panel's default button is already set when it
    // opens.
    makeKeys();
    say("");
    showTyped();
    if (entryObj) entryObj->setActive(true);
}

void BoardNameEntry::type(const std::string& character) {
    if (character.size() != 1 || typed_.size() >= kMaxLength) return;
    const char c = character[0];
    // Space is not in kKeys and gets no laid-out key, so it has to be let in separately.
    if (c != ' ' && !std::strchr(kKeys, c)) return;
    typed_ += c;
    say("");
    showTyped();
}

void BoardNameEntry::Delete() {
    if (!typed_.empty()) typed_.pop_back();
    say("");
    showTyped();
}

void BoardNameEntry::Save() {
    engine::OnlineBoard* b = board();
    if (!b) return close();
    if (typed_.empty()) return say("TYPE A NAME FIRST");
    // type() already limits length and characters, so for a name typed here a space at an end is
    // what remains to be refused.
    if (!engine::isBoardPlayerName(typed_)) return say("NO SPACE AT EITHER END");
    // An empty result from setName means the name was not kept; the panel stays open with the
    // typed text.
    if (!b->account().setName(typed_).empty()) return say("THAT NAME CANNOT BE KEPT");
    if (returnButton)
        if (engine::SceneObject* label = returnButton->findChild("Label"))
            if (auto* t = label->getComponent<engine::Text>()) t->text = buttonText(*b);
    close();
}

void BoardNameEntry::showTyped() {
    setText(TXT_Name, typed_.size() < kMaxLength ? typed_ + "_" : typed_);
}

void BoardNameEntry::say(const std::string& problem) {
    setText(TXT_Problem, problem);
}

void BoardNameEntry::close() {
    if (entryObj) entryObj->setActive(false);
    engine::UiSelection::clear(world());
    engine::UiSelection::select(world(), returnButton.get());
}

}  // namespace lilyhop
