#pragma once
// Events a button action raises, and what a handler is told about them.
#include <functional>
#include <string>

namespace engine {

class InputAction;
struct InputBinding;

// Started and Performed are raised together, in that order, when an action
// goes from no held control to one; Canceled when its last held control is
// released (or the pad holding it is removed).
enum class ActionEvent { Started, Performed, Canceled };

struct CallbackContext {
    // The action raising the event; valid for the duration of the call.
    InputAction* action = nullptr;
    ActionEvent event = ActionEvent::Performed;
    // The concrete control that caused the event: "<Keyboard>/w" or
    // "<Family>/control" using the pad's own family, e.g. "<XInputController>/dpad/up".
    std::string controlPath;
    // Pad that caused the event; -1 for the keyboard.
    int padId = -1;
    // The binding that made the control count for this action. For Canceled
    // this is the binding that first matched the released control.
    const InputBinding* binding = nullptr;
};

using ActionHandler = std::function<void(const CallbackContext&)>;

}  // namespace engine
