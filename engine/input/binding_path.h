#pragma once
// A parsed binding path: "<Layout>/control".
//   <Keyboard>/w           the W key
//   <Gamepad>/dpad/up      d-pad up on any pad of any family
//   <DualShockGamepad>/start   start, only on pads of that family
// Layout and control names must be known (control_names.h); matching is exact
// and case-sensitive.
#include <string>
#include <string_view>

#include "engine/input/control_names.h"
#include "engine/input/raw_input_event.h"

namespace engine {

struct BindingPath {
    // "Keyboard", "Gamepad" or a named pad family.
    std::string layout;
    // Control within the layout, e.g. "w" or "dpad/up".
    std::string control;

    bool isKeyboard() const { return layout == kKeyboardLayout; }
    // True if this path listens to the control of `event` (device kind, family
    // and control name; pad ids are not considered here).
    bool matches(const RawInputEvent& event) const;
    // The path written back in "<Layout>/control" form.
    std::string toString() const;
};

// Parses "<Layout>/control". Throws std::invalid_argument naming the path and
// what is wrong with it (missing brackets, unknown layout, unknown control).
BindingPath parseBindingPath(std::string_view path);

}  // namespace engine
