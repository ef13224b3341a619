/*
 * Parses binding path text and tests input events against the result. parseBindingPath splits the
 * text and checks the control against the names known for its kind of layout, so matches can rely
 * on plain string comparison.
 */
#include "engine/input/binding_path.h"

#include <stdexcept>

#include "engine/input/control_names.h"

namespace engine {
namespace {

[[noreturn]] void fail(std::string_view path, std::string_view why) {
    throw std::invalid_argument("binding path '" + std::string(path) + "': " + std::string(why));
}

}  // namespace

bool BindingPath::matches(const RawInputEvent& event) const {
    if (control != event.control) return false;
    if (event.device == DeviceKind::Keyboard) return isKeyboard();
    if (isKeyboard()) return false;
    // <Gamepad>/start accepts start from any family, <XInputController>/start only from an event
    // of that family.
    return layout == kGenericGamepadFamily || layout == event.family;
}

std::string BindingPath::toString() const {
    return "<" + layout + ">/" + control;
}

BindingPath parseBindingPath(std::string_view path) {
    if (path.empty() || path.front() != '<') fail(path, "must start with '<Layout>'");
    const auto close = path.find('>');
    if (close == std::string_view::npos) fail(path, "missing '>' after the layout name");
    if (close + 1 >= path.size() || path[close + 1] != '/') {
        fail(path, "expected '/' and a control after '>'");
    }
    // In "<Keyboard>/w" close is 9, so the layout is the 8 characters from index 1 and the control
    // starts at index 11. A path that ends at the slash gives an empty control, which the name
    // checks below reject.
    BindingPath result{std::string(path.substr(1, close - 1)), std::string(path.substr(close + 2))};
    if (result.isKeyboard()) {
        if (!isKeyboardControl(result.control)) {
            fail(path, "unknown keyboard control '" + result.control + "'");
        }
    } else if (isGamepadLayout(result.layout)) {
        if (!isGamepadControl(result.control)) {
            fail(path, "unknown gamepad control '" + result.control + "'");
        }
    } else {
        fail(path, "unknown layout '" + result.layout + "'");
    }
    return result;
}

}  // namespace engine
