#pragma once
// One control transition as the input system applies it, before any action
// mapping. Raw listeners (menu navigation) and actions both consume these.
#include <string>

namespace engine {

enum class DeviceKind { Keyboard, Gamepad };

struct RawInputEvent {
    DeviceKind device = DeviceKind::Keyboard;
    // Pad id as given to InputSystem::gamepadAdded; -1 for the keyboard.
    int padId = -1;
    // Pad family such as "DualShockGamepad" or "Gamepad"; empty for the keyboard.
    std::string family;
    // Control name, e.g. "w" or "dpad/up" (see control_names.h).
    std::string control;
    // True for a press, false for a release.
    bool down = false;
};

}  // namespace engine
