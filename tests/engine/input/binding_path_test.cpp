/*
 * Checks how a binding path is split into layout and control, refused when malformed, and matched
 * against raw input events. Parsing either returns a complete path or throws invalid_argument, so
 * matching never meets an unknown layout or control. The tests work from tables and touch no
 * shared input state, so a row can be added or removed on its own.
 */
#include "engine/input/binding_path.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// The layout ends at the closing bracket and the control is all that follows the slash after it,
// so dpad/up keeps its own slash. Printing the parsed path must give back the same text.
TEST(BindingPath, ParsesLayoutAndControl) {
    const struct {
        const char* path;
        const char* layout;
        const char* control;
    } cases[] = {
        {"<Keyboard>/w", "Keyboard", "w"},
        {"<Keyboard>/f12", "Keyboard", "f12"},
        {"<Keyboard>/7", "Keyboard", "7"},
        {"<Gamepad>/dpad/up", "Gamepad", "dpad/up"},
        {"<DualShockGamepad>/start", "DualShockGamepad", "start"},
        {"<XInputController>/buttonSouth", "XInputController", "buttonSouth"},
    };
    for (const auto& c : cases) {
        const BindingPath parsed = parseBindingPath(c.path);
        EXPECT_EQ(parsed.layout, c.layout) << c.path;
        EXPECT_EQ(parsed.control, c.control) << c.path;
        EXPECT_EQ(parsed.toString(), c.path);
    }
}

TEST(BindingPath, RejectsMalformedPathsNamingThem) {
    // Names are case-sensitive, so keyboard and W are refused, and controls are checked against
    // their own device: start is no key, w is no pad button. A bare dpad is refused because only
    // its directions are controls.
    const struct {
        const char* path;
        const char* why;
    } cases[] = {
        {"", "must start with '<Layout>'"},
        {"Keyboard/w", "must start with '<Layout>'"},
        {"<Keyboard/w", "missing '>'"},
        {"<Keyboard>", "expected '/'"},
        {"<Keyboard>/", "unknown keyboard control ''"},
        {"<Keyboard>w", "expected '/'"},
        {"<keyboard>/w", "unknown layout 'keyboard'"},
        {"<>/w", "unknown layout ''"},
        {"<Keyboard>/W", "unknown keyboard control 'W'"},
        {"<Keyboard>/start", "unknown keyboard control 'start'"},
        {"<Gamepad>/w", "unknown gamepad control 'w'"},
        {"<Gamepad>/dpad", "unknown gamepad control 'dpad'"},
    };
    for (const auto& c : cases) {
        try {
            parseBindingPath(c.path);
            ADD_FAILURE() << c.path << " parsed";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            // The message quotes the whole path as written, not just the part that is wrong.
            EXPECT_NE(message.find("'" + std::string(c.path) + "'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

// A keyboard event carries pad id -1 and an empty family. A Gamepad path accepts pads of any
// family, while a named family accepts only itself, so even a pad reported as plain Gamepad does
// not match DualShockGamepad.
TEST(BindingPath, MatchesByDeviceKindFamilyAndControl) {
    const RawInputEvent keyW{DeviceKind::Keyboard, -1, "", "w", true};
    const RawInputEvent shockStart{DeviceKind::Gamepad, 0, "DualShockGamepad", "start", true};
    const RawInputEvent xinputStart{DeviceKind::Gamepad, 1, "XInputController", "start", true};
    const RawInputEvent genericStart{DeviceKind::Gamepad, 2, "Gamepad", "start", true};
    const struct {
        const char* path;
        // Refers to the events declared above, which outlive the table.
        const RawInputEvent& event;
        bool matches;
    } cases[] = {
        {"<Keyboard>/w", keyW, true},
        {"<Keyboard>/s", keyW, false},
        {"<Gamepad>/start", keyW, false},
        {"<Keyboard>/w", shockStart, false},
        {"<Gamepad>/start", shockStart, true},
        {"<Gamepad>/start", xinputStart, true},
        {"<Gamepad>/start", genericStart, true},
        {"<Gamepad>/select", shockStart, false},
        {"<DualShockGamepad>/start", shockStart, true},
        {"<DualShockGamepad>/start", xinputStart, false},
        {"<DualShockGamepad>/start", genericStart, false},
        {"<XInputController>/start", xinputStart, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseBindingPath(c.path).matches(c.event), c.matches)
            << c.path << " vs " << c.event.family << "/" << c.event.control;
    }
}

}  // namespace
}  // namespace engine
