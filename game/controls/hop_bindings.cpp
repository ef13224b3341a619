#include "game/controls/hop_bindings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/session.h"
#include "engine/input/binding_overrides.h"
#include "engine/input/control_names.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_action_library.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "game/controls/FrogCtrl.h"

namespace lilyhop {
namespace {

// Stored codes: position in these lists plus 1. Append only.
constexpr auto kKeyCodes = std::to_array<std::string_view>({
    "a",         "b",         "c",          "d",         "e",          "f",       "g",
    "h",         "i",         "j",          "k",         "l",          "m",       "n",
    "o",         "p",         "q",          "r",         "s",          "t",       "u",
    "v",         "w",         "x",          "y",         "z",          "0",       "1",
    "2",         "3",         "4",          "5",         "6",          "7",       "8",
    "9",         "upArrow",   "downArrow",  "leftArrow", "rightArrow", "space",   "tab",
    "backspace", "leftShift", "rightShift", "leftCtrl",  "rightCtrl",  "leftAlt", "rightAlt",
    "f1",        "f2",        "f3",         "f4",        "f5",         "f6",      "f7",
    "f8",        "f9",        "f10",
});
// Pad codes are numbered apart from key codes: 1 is "dpad/up" here but "a" in the key list, so a
// code can only be read together with its pad flag.
constexpr auto kPadCodes = std::to_array<std::string_view>({
    "dpad/up",
    "dpad/down",
    "dpad/left",
    "dpad/right",
    "start",
    "select",
    "buttonSouth",
    "buttonEast",
    "buttonWest",
    "buttonNorth",
    "leftShoulder",
    "rightShoulder",
});

// These keys have no code in kKeyCodes either, so rebind would refuse them anyway. The reserved
// pad buttons do have codes, and only the reserved test keeps them out.
constexpr std::array<std::string_view, 4> kReservedKeys = {"escape", "enter", "f11", "f12"};
// Submit, and the pads' back buttons (Start also opens the pause dialog in play).
constexpr std::array<std::string_view, 3> kReservedPad = {"buttonSouth", "start", "select"};

// Indexed by the value of HopAction, so this list and kLabels must keep the order of the enum: Up
// is 0 and gives "Jump_Forward" and "HOP UP".
constexpr std::array<std::string_view, kHopActionCount> kNames = {
    "Jump_Forward", "Jump_Back", "Jump_Left", "Jump_Right", "PauseDialogue"};
constexpr std::array<std::string_view, kHopActionCount> kLabels = {"HOP UP", "HOP DOWN", "HOP LEFT",
                                                                   "HOP RIGHT", "PAUSE"};

struct ShippedBinding {
    std::string action, id;
    engine::BindingPath path;
};

// The shipped map's bindings, read from the description every FrogCtrl is
// built from; empty while no description is loaded (then there is nothing to
// rebind). Kept per thread, for the description it was read from: the
// descriptions are immutable, so a thread reads each once.
const std::vector<ShippedBinding>& shipped() {
    struct Read {
        std::shared_ptr<const engine::InputActionSource> from;
        std::vector<ShippedBinding> bindings;
    };
    thread_local Read read;
    const auto source = engine::findInputActions(FrogCtrl::kAssetName);
    if (source == read.from) return read.bindings;
    read = {source, {}};
    if (!source) return read.bindings;
    engine::InputSystem reader;  // the asset is only read, never fed
    const auto asset = engine::InputActionAsset::fromSource(reader, *source);
    for (const engine::InputAction* action : asset->actions())
        for (const engine::InputBinding& b : action->bindings())
            read.bindings.push_back({b.action, b.id, b.parsedPath});
    return read.bindings;
}

// The rebindable binding of a slot: the action's last keyboard binding (its
// letter) or its first pad binding.
const ShippedBinding* slotBinding(HopAction action, bool pad) {
    const std::string_view name = hopActionName(action);
    const ShippedBinding* found = nullptr;
    for (const auto& b : shipped()) {
        // Equality here means the wrong device: for a pad slot, a keyboard binding gives true ==
        // true and is skipped.
        if (b.action != name || b.path.isKeyboard() == pad) continue;
        // A pad slot keeps its first match, while for keys each later match replaces the one
        // before. An action listing an arrow and then a letter yields the letter.
        if (pad && found) continue;
        found = &b;
    }
    return found;  // the shipped map has both for every action
}

engine::BindingPath current(const engine::BindingOverrides& table, const ShippedBinding& b) {
    return engine::bindingOverride(table, b.id).value_or(b.path);
}

engine::BindingPath slotPath(std::string_view control, bool pad) {
    // A rebound pad slot gets the generic family, not the family of the shipped binding it
    // replaces.
    return {std::string(pad ? engine::kGenericGamepadFamily : engine::kKeyboardLayout),
            std::string(control)};
}

bool overlaps(const engine::BindingPath& a, const engine::BindingPath& b) {
    if (a.control != b.control || a.isKeyboard() != b.isKeyboard()) return false;
    if (a.isKeyboard()) return true;
    // The same button on two different specific families does not clash; the generic family
    // clashes with every one of them.
    return a.layout == b.layout || a.layout == engine::kGenericGamepadFamily ||
           b.layout == engine::kGenericGamepadFamily;
}

template <std::size_t N>
int codeIn(const std::array<std::string_view, N>& list, std::string_view control) {
    auto it = std::find(list.begin(), list.end(), control);
    // Adding 1 leaves 0 free to mean "not in the list": "dpad/down" at index 1 gives 2.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
}

bool reserved(std::string_view control, bool pad) {
    return pad ? codeIn(kReservedPad, control) != 0 : codeIn(kReservedKeys, control) != 0;
}

bool isShipped(const ShippedBinding& b, const engine::BindingPath& path) {
    // The layout counts too, so a pad binding shipped for one family does not equal the generic
    // path for the same button.
    return b.path.layout == path.layout && b.path.control == path.control;
}

void setSlot(engine::BindingOverrides& table, HopAction action, bool pad,
             std::optional<std::string_view> control) {
    const ShippedBinding* b = slotBinding(action, pad);
    if (!b) return;
    if (!control || isShipped(*b, slotPath(*control, pad))) {
        engine::clearBindingOverride(table, b->id);
    } else {
        engine::setBindingOverride(table, b->id, slotPath(*control, pad));
    }
}

}  // namespace

namespace {
// Writes a slot's code only when it changes, so an untouched slot stays unwritten.
void store(engine::Preferences& prefs, HopAction action, bool pad, int code) {
    const std::string key = bindingPrefKey(action, pad);
    if (prefs.getInt(key) != code) prefs.setInt(key, code);
}

// One line for a stored slot that is not applied.
void refuseStored(HopAction action, bool pad, int code, const std::string& why) {
    const ShippedBinding* b = slotBinding(action, pad);
    engine::logEngine("preferences: " + bindingPrefKey(action, pad) + " = " + std::to_string(code) +
                      " " + why + "; " + std::string(hopActionLabel(action)) + " keeps " +
                      (b ? controlLabel(b->path.control, pad) : std::string("its own")));
}
}  // namespace

std::string_view hopActionName(HopAction action) {
    return kNames[static_cast<int>(action)];
}
std::string_view hopActionLabel(HopAction action) {
    return kLabels[static_cast<int>(action)];
}

std::optional<HopAction> hopActionNamed(std::string_view name) {
    for (int i = 0; i < kHopActionCount; ++i)
        if (kNames[i] == name) return static_cast<HopAction>(i);
    return std::nullopt;
}

std::string bindingPrefKey(HopAction action, bool pad) {
    return std::string(pad ? "Bind_Pad_" : "Bind_Key_") + std::string(hopActionName(action));
}

std::string boundControl(engine::Session& session, HopAction action, bool pad) {
    const ShippedBinding* b = slotBinding(action, pad);
    return b ? current(session.bindingOverrides(), *b).control : std::string();
}

std::string controlLabel(std::string_view control, bool pad) {
    static const std::array<std::pair<std::string_view, std::string_view>, 22> kWords = {{
        {"upArrow", "ARROW UP"},       {"downArrow", "ARROW DOWN"},   {"leftArrow", "ARROW LEFT"},
        {"rightArrow", "ARROW RIGHT"}, {"leftShift", "L SHIFT"},      {"rightShift", "R SHIFT"},
        {"leftCtrl", "L CTRL"},        {"rightCtrl", "R CTRL"},       {"leftAlt", "L ALT"},
        {"rightAlt", "R ALT"},         {"dpad/up", "D-PAD UP"},       {"dpad/down", "D-PAD DOWN"},
        {"dpad/left", "D-PAD LEFT"},   {"dpad/right", "D-PAD RIGHT"}, {"buttonSouth", "SOUTH"},
        {"buttonEast", "EAST"},        {"buttonWest", "WEST"},        {"buttonNorth", "NORTH"},
        {"leftShoulder", "L BUMPER"},  {"rightShoulder", "R BUMPER"}, {"backspace", "BACKSPACE"},
        {"escape", "ESCAPE"},
    }};
    (void)pad;
    // Names without an entry fall through to plain capitals, so "w" shows as "W" and "start" as
    // "START".
    for (const auto& [name, word] : kWords)
        if (name == control) return std::string(word);
    std::string upper(control);
    // std::toupper is undefined for negative values other than EOF, hence the cast to unsigned
    // char first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

int controlCode(std::string_view control, bool pad) {
    return pad ? codeIn(kPadCodes, control) : codeIn(kKeyCodes, control);
}

std::optional<std::string_view> controlOfCode(int code, bool pad) {
    const std::size_t size = pad ? kPadCodes.size() : kKeyCodes.size();
    // The number comes from stored preferences and may be anything, so it is checked before it
    // becomes an index. For pads, 12 gives "rightShoulder" and 13 gives nothing.
    if (code < 1 || static_cast<std::size_t>(code) > size) return std::nullopt;
    return pad ? kPadCodes[code - 1] : kKeyCodes[code - 1];
}

RebindResult rebind(engine::Session& session, HopAction action, bool pad,
                    std::string_view control) {
    const std::string label = controlLabel(control, pad);
    const ShippedBinding* slotPtr = slotBinding(action, pad);
    if (!slotPtr) return {false, "NO CONTROLS LOADED"};
    const ShippedBinding& slot = *slotPtr;
    if (pad && control == slot.path.control) {
        // Its own shipped control (pause's Start): back to the shipped binding.
        setSlot(session.bindingOverrides(), action, pad, std::nullopt);
        store(session.preferences(), action, pad, 0);
        return {true, std::string(hopActionLabel(action)) + ": " + label};
    }
    if (controlCode(control, pad) == 0 || reserved(control, pad)) {
        return {false, label + " IS KEPT FOR THE MENUS"};
    }
    const engine::BindingPath wanted = slotPath(control, pad);
    for (const auto& b : shipped()) {
        if (b.id == slot.id || b.action == hopActionName(action)) continue;
        if (overlaps(current(session.bindingOverrides(), b), wanted)) {
            return {false, label + " IS TAKEN BY " +
                               std::string(hopActionLabel(*hopActionNamed(b.action)))};
        }
    }
    setSlot(session.bindingOverrides(), action, pad, control);
    store(session.preferences(), action, pad,
          isShipped(slot, wanted) ? 0 : controlCode(control, pad));
    return {true, std::string(hopActionLabel(action)) + ": " + label};
}

void restoreDefaultBindings(engine::Session& session) {
    for (int i = 0; i < kHopActionCount; ++i) {
        for (bool pad : {false, true}) {
            const auto action = static_cast<HopAction>(i);
            if (const ShippedBinding* b = slotBinding(action, pad))
                engine::clearBindingOverride(session.bindingOverrides(), b->id);
            store(session.preferences(), action, pad, 0);
        }
    }
}

void applyStoredBindings(engine::Session& session) {
    // The stored slots, checked as a whole by the panel's rules: a code that
    // names no control, a control kept for the menus, or one another action
    // listens to in the stored set falls back to the shipped binding. Of two
    // stored slots that claim one control the first (in action order, keys
    // before pads) keeps it. A fallback can free nothing and take nothing, but
    // a slot sent back to its shipped control may now meet a slot that chose
    // that control, so the check runs until nothing changes.
    struct Slot {
        HopAction action;
        bool pad;
        const ShippedBinding* binding;
        int code;
        std::optional<engine::BindingPath> stored;  // nullopt: the shipped binding
    };
    std::vector<Slot> slots;
    for (int i = 0; i < kHopActionCount; ++i) {
        for (bool pad : {false, true}) {
            const auto action = static_cast<HopAction>(i);
            const ShippedBinding* b = slotBinding(action, pad);
            if (!b) continue;
            const int code = session.preferences().getInt(bindingPrefKey(action, pad));
            Slot slot{action, pad, b, code, std::nullopt};
            const auto control = controlOfCode(code, pad);
            if (code != 0 && !control) {
                refuseStored(action, pad, code, "names no control");
            } else if (control && isShipped(*b, slotPath(*control, pad))) {
                // its own shipped control (pause's Start): nothing to override
            } else if (control && reserved(*control, pad)) {
                refuseStored(action, pad, code,
                             "(" + controlLabel(*control, pad) + ") is kept for the menus");
            } else if (control) {
                slot.stored = slotPath(*control, pad);
            }
            slots.push_back(std::move(slot));
        }
    }
    auto listensTo = [&](const ShippedBinding& b) -> const engine::BindingPath& {
        for (const Slot& s : slots)
            if (s.binding == &b) return s.stored ? *s.stored : b.path;
        return b.path;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < slots.size() && !changed; ++i) {
            Slot& slot = slots[i];
            if (!slot.stored) continue;
            for (const auto& b : shipped()) {
                if (b.action == hopActionName(slot.action)) continue;
                if (!overlaps(listensTo(b), *slot.stored)) continue;
                // An earlier stored slot keeps what both claim; this one falls back.
                const auto other = std::find_if(slots.begin(), slots.end(),
                                                [&b](const Slot& s) { return s.binding == &b; });
                if (other != slots.end() && other->stored && other > slots.begin() + i) continue;
                refuseStored(slot.action, slot.pad, slot.code,
                             "(" + controlLabel(slot.stored->control, slot.pad) + ") is taken by " +
                                 std::string(hopActionLabel(*hopActionNamed(b.action))));
                slot.stored.reset();
                changed = true;
                break;
            }
        }
    }
    for (const Slot& slot : slots) {
        if (slot.stored) {
            setSlot(session.bindingOverrides(), slot.action, slot.pad, slot.stored->control);
        } else {
            engine::clearBindingOverride(session.bindingOverrides(), slot.binding->id);
            // What is stored is what is in force: a refused slot never comes
            // back later, when a change elsewhere frees its control.
            if (slot.code != 0) store(session.preferences(), slot.action, slot.pad, 0);
        }
    }
}

}  // namespace lilyhop
