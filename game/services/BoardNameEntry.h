#pragma once
// BoardNameEntry: the player's display name on the online board, typed on
// an on-screen keyboard that keys, pads and touch all reach (no text input
// needed, so it works the same on a phone). Opened from the world board's
// name button (Open), it shows the name being typed on `TXT_Name` (a "_"
// marks where the next character goes) and lays out one copy of `Prf_Key`
// per character the board allows (A-Z, 0-9, - _ .), `columns` to a row,
// `keyStep` apart from `keys`; SPACE, DELETE, SAVE and CANCEL are buttons of
// its own bound to Space, Delete, Save and Cancel.
//
// A name is 1-16 characters with no space at either end (the board's rule,
// isBoardPlayerName): a 17th character is not taken, and SAVE with a name
// the rule refuses says why on `TXT_Problem` and keeps the panel open. SAVE
// keeps the name in the player's account (online-board.json); the online
// board then sends it to the service. CANCEL (and the back input, through
// the panel's MenuPanel) leaves the name as it was. Either closes the panel
// (`entryObj`) and selects `returnButton`, whose child "Label" shows
// buttonText. Without an online board it does nothing.
#include <string>

#include "engine/base/math.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class OnlineBoard;
}

namespace lilyhop {

class BoardNameEntry : public engine::Component {
  public:
    static constexpr const char* kTypeName = "BoardNameEntry";
    static void describe(engine::TypeBuilder<BoardNameEntry>& t) {
        t.field("Prf_Key", &BoardNameEntry::Prf_Key);
        t.field("keys", &BoardNameEntry::keys);
        t.field("columns", &BoardNameEntry::columns);
        t.field("keyStep", &BoardNameEntry::keyStep);
        t.field("TXT_Name", &BoardNameEntry::TXT_Name);
        t.field("TXT_Problem", &BoardNameEntry::TXT_Problem);
        t.field("entryObj", &BoardNameEntry::entryObj);
        t.field("returnButton", &BoardNameEntry::returnButton);
        t.method("Open", &BoardNameEntry::Open);
        t.method("Space", &BoardNameEntry::Space);
        t.method("Delete", &BoardNameEntry::Delete);
        t.method("Save", &BoardNameEntry::Save);
        t.method("Cancel", &BoardNameEntry::Cancel);
    }
    static constexpr const char* kKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    static constexpr std::size_t kMaxLength = 16;

    engine::TemplateRef Prf_Key;       // Editor: one key (a Button, a NameKey, child "Label")
    engine::ObjectRef keys;            // Editor: where the first key goes
    int columns = 8;                   // Editor: keys to a row
    engine::Vec2 keyStep{0.9f, 0.8f};  // Editor: world units between keys
    engine::ObjectRef TXT_Name;        // Editor: the name being typed
    engine::ObjectRef TXT_Problem;     // Editor: why SAVE did not take it
    engine::ObjectRef entryObj;        // Editor: shown while the name is typed
    engine::ObjectRef returnButton;    // Editor: the name button, selected after

    // "NAME: " and the name the board shows for the player.
    static std::string buttonText(engine::OnlineBoard& board);

    const std::string& typed() const { return typed_; }
    void type(const std::string& character);

    void Open();
    void Space() { type(" "); }
    void Delete();
    void Save();
    void Cancel() { close(); }

  private:
    engine::OnlineBoard* board() const;
    void makeKeys();
    void showTyped();
    void say(const std::string& problem);
    void close();

    std::string typed_;
    bool keysMade_ = false;
};

}  // namespace lilyhop
