/*
 * Holds the fixed tables of control and pad layout names and answers whether a name is in them.
 * The predicates and the span functions read the same arrays, so a name that is enumerated is also
 * accepted.
 */
#include "engine/input/control_names.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Names are compared as exact strings, so renaming an entry makes binding paths that use the old
// name fail to parse.
constexpr auto kKeyboard = std::to_array<std::string_view>({
    "a",         "b",         "c",          "d",         "e",          "f",       "g",
    "h",         "i",         "j",          "k",         "l",          "m",       "n",
    "o",         "p",         "q",          "r",         "s",          "t",       "u",
    "v",         "w",         "x",          "y",         "z",          "0",       "1",
    "2",         "3",         "4",          "5",         "6",          "7",       "8",
    "9",         "upArrow",   "downArrow",  "leftArrow", "rightArrow", "f1",      "f2",
    "f3",        "f4",        "f5",         "f6",        "f7",         "f8",      "f9",
    "f10",       "f11",       "f12",        "space",     "enter",      "escape",  "tab",
    "backspace", "leftShift", "rightShift", "leftCtrl",  "rightCtrl",  "leftAlt", "rightAlt",
    "acBack",
});

constexpr auto kGamepad = std::to_array<std::string_view>({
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

// The generic family sits beside the named ones so that isGamepadLayout accepts it. The keyboard
// layout is left out, and the path parser tests for it separately.
constexpr auto kPadLayouts = std::to_array<std::string_view>({
    kGenericGamepadFamily,
    "DualShockGamepad",
    "XInputController",
});

// Linear and case-sensitive: "w" is found, "W" is not. N is deduced, so one helper serves arrays
// of different lengths.
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

bool isKeyboardControl(std::string_view name) {
    return listed(kKeyboard, name);
}
bool isGamepadControl(std::string_view name) {
    return listed(kGamepad, name);
}
bool isGamepadLayout(std::string_view name) {
    return listed(kPadLayouts, name);
}

// The span views an array with static storage, so callers may keep it without copying.
std::span<const std::string_view> keyboardControls() {
    return kKeyboard;
}
std::span<const std::string_view> gamepadControls() {
    return kGamepad;
}

}  // namespace engine
