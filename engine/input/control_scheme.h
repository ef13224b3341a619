#pragma once
// A named control scheme of an action asset: a binding group plus the devices
// it expects. Selecting a scheme is done by setting the asset's binding mask to
// its binding group.
#include <string>
#include <vector>

namespace engine {

struct ControlSchemeDevice {
    // Layout in "<Layout>" form, e.g. "<Keyboard>" or "<Gamepad>".
    std::string devicePath;
    // True if the scheme works without this device.
    bool isOptional = false;
};

struct ControlScheme {
    std::string name;
    // Group name that bindings of this scheme carry in their "groups" field.
    std::string bindingGroup;
    std::vector<ControlSchemeDevice> devices;
};

}  // namespace engine
