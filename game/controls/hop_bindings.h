#pragma once
// The player's own keys and pad buttons for the hop and pause actions, layered
// over the shipped action map (assets/input/FrogCtrl.json), whose bindings
// never change.
//
// Each action has two slots the player may rebind: its letter key (W, S, A, D
// and P) and its pad control (the d-pad direction, and Start for pause). The
// arrow keys and the space bar stay where they are, so the menus and a player
// who never opens the options always find them. A rebound slot is a binding
// override (engine/input/binding_overrides.h) on that binding's id, so every
// FrogCtrl instance follows it at once; a pad slot rebound listens to that
// button on every pad, whatever its family.
//
// Stored preferences (integers): "Bind_Key_<Action>" and "Bind_Pad_<Action>"
// hold the code of the rebound control, 0 (never written) meaning the shipped
// binding. Codes are fixed numbers of our own (hop_bindings.cpp), never
// renumbered, so stored files stay readable.
//
// Refused: a control another action already listens to (any of its bindings,
// the fixed ones included), and the controls the menus and window keep for
// themselves (Escape, Enter, F11, F12; the pad's south button, Start and
// Back, though pause may go back to its own Start).
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Session;
}

namespace lilyhop {

enum class HopAction { Up, Down, Left, Right, Pause };
inline constexpr int kHopActionCount = 5;

// "Jump_Forward", "Jump_Back", "Jump_Left", "Jump_Right", "PauseDialogue".
std::string_view hopActionName(HopAction action);
std::optional<HopAction> hopActionNamed(std::string_view name);
// "HOP UP", "HOP DOWN", "HOP LEFT", "HOP RIGHT", "PAUSE".
std::string_view hopActionLabel(HopAction action);

// The preference key of a slot: "Bind_Key_Jump_Forward", "Bind_Pad_PauseDialogue".
std::string bindingPrefKey(HopAction action, bool pad);

// The control a slot listens to now: "w", "dpad/up", "start", ...
std::string boundControl(engine::Session& session, HopAction action, bool pad);
// How the options panel names a control: "W", "ARROW UP", "D-PAD UP", "START".
std::string controlLabel(std::string_view control, bool pad);

// Stored code of a control (1 and up); 0 if it cannot be stored.
int controlCode(std::string_view control, bool pad);
// The control of a stored code; nullopt for 0 and unknown codes.
std::optional<std::string_view> controlOfCode(int code, bool pad);

struct RebindResult {
    bool accepted = false;
    std::string message;  // what the panel shows: "HOP UP: I" or why it was refused
};

// Rebinds a slot to a keyboard control (pad false) or pad control (pad true),
// stores it and applies it; a refusal changes nothing.
RebindResult rebind(engine::Session& session, HopAction action, bool pad, std::string_view control);
// Every slot back to the shipped binding; the stored keys are written as 0.
void restoreDefaultBindings(engine::Session& session);
// Reads the stored slots and sets the overrides to match, by the rules a
// rebind follows: a code that names no control, a control kept for the menus,
// or a control another action listens to (its fixed keys, or an earlier
// stored slot) is not applied. Such a slot keeps the shipped binding, is
// stored as 0 again and gets one log line.
void applyStoredBindings(engine::Session& session);

}  // namespace lilyhop
