#pragma once
// The names of the controls the input layer understands, and of the device
// layouts a binding path may name. Feeding code (window layer, script runner)
// and the binding-path parser both check names here, so a typo is an error
// rather than a silently dead key.
//
// Keyboard controls:
//   letters  a .. z
//   digits   0 .. 9
//   arrows   upArrow, downArrow, leftArrow, rightArrow
//   function f1 .. f12
//   others   space, enter, escape, tab, backspace,
//            leftShift, rightShift, leftCtrl, rightCtrl, leftAlt, rightAlt
//
// Gamepad controls (every family has the same set):
//   dpad/up, dpad/down, dpad/left, dpad/right, start, select,
//   buttonSouth, buttonEast, buttonWest, buttonNorth, leftShoulder, rightShoulder
//
// Layouts: "Keyboard"; "Gamepad" (any pad of any family); and the named pad
// families "DualShockGamepad" and "XInputController" (only pads of that family).
#include <span>
#include <string_view>

namespace engine {

// Layout name of the keyboard, as written in "<Keyboard>/w".
inline constexpr std::string_view kKeyboardLayout = "Keyboard";
// Layout name that matches every pad regardless of family; also the family
// given to pads whose family is not announced.
inline constexpr std::string_view kGenericGamepadFamily = "Gamepad";

// True if `name` is one of the keyboard controls listed above (case-sensitive).
bool isKeyboardControl(std::string_view name);

// True if `name` is one of the gamepad controls listed above (case-sensitive).
bool isGamepadControl(std::string_view name);

// True if `name` is a pad family a binding may name: "Gamepad" or one of the
// named families listed above.
bool isGamepadLayout(std::string_view name);

// All keyboard control names, in the order listed above.
std::span<const std::string_view> keyboardControls();

// All gamepad control names, in the order listed above.
std::span<const std::string_view> gamepadControls();

}  // namespace engine
