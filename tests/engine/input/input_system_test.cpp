/*
 * Checks how the input system turns queued key and pad calls into state and raw events. Calls only
 * queue a transition; update() applies the queue, after which the held and pressed queries are
 * read. The RawInput fixture writes each raw event as a line of text, in order, so its tests can
 * compare whole sequences and notice extra events as well as lost ones. The last tests cover
 * control names: unknown ones throw, and the keyboard and gamepad lists do not overlap.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/control_names.h"
#include "input_test_support.h"

namespace lilyhop_test {
namespace {

using engine::DeviceKind;
using engine::RawInputEvent;

// A key gives "key w down"; a pad event also carries its id and family, as in
// "pad0(XInputController) start down". The parentheses around the conditional are needed, since +
// binds tighter than ?: and the control name would otherwise be joined to the pad text only.
std::string describe(const RawInputEvent& e) {
    return (e.device == DeviceKind::Keyboard
                ? std::string("key ")
                : "pad" + std::to_string(e.padId) + "(" + e.family + ") ") +
           e.control + (e.down ? " down" : " up");
}

class RawInput : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        input().addRawListener([this](const RawInputEvent& e) { seen.push_back(describe(e)); });
    }
    Names seen;
};

TEST_F(RawInput, KeyPressedThisFrameLastsExactlyOneUpdate) {
    input().keyDown("f11");
    EXPECT_FALSE(input().keyPressedThisFrame("f11")) << "nothing applies before update()";
    input().update();
    EXPECT_TRUE(input().keyPressedThisFrame("f11"));
    EXPECT_TRUE(input().keyHeld("f11"));
    input().update();
    EXPECT_FALSE(input().keyPressedThisFrame("f11"));
    EXPECT_TRUE(input().keyHeld("f11"));

    // The key is still held from above, so it is let go first; otherwise the press would be a
    // repeat and be dropped. The press flag must survive although the frame ends with the key up.
    input().keyUp("f11");
    input().keyDown("f11");
    input().keyUp("f11");
    input().update();
    EXPECT_TRUE(input().keyPressedThisFrame("f11")) << "pressed and released in one frame";
    EXPECT_FALSE(input().keyHeld("f11"));
    EXPECT_FALSE(input().keyPressedThisFrame("f12"));
}

// Of the six key and button calls only two change anything: the release of a key that is not down,
// both repeats and the unknown pad leave no event. Adding a pad raises no raw event either.
TEST_F(RawInput, TransitionsThatChangeNothingAreDropped) {
    input().keyUp("w");
    input().keyDown("w");
    input().keyDown("w");
    input().gamepadButton(5, "start", true);  // pad 5 was never added
    input().gamepadAdded(0, "XInputController");
    input().gamepadButton(0, "start", true);
    input().gamepadButton(0, "start", true);
    input().update();
    EXPECT_EQ(seen, (Names{"key w down", "pad0(XInputController) start down"}));
}

TEST_F(RawInput, GamepadPressesAreTrackedPerPadAndSurfaceToAnyPadQuery) {
    input().gamepadAdded(0, "");
    input().gamepadAdded(1, "DualShockGamepad");
    input().gamepadButton(1, "buttonSouth", true);
    input().update();
    EXPECT_TRUE(input().gamepadConnected(0));
    EXPECT_TRUE(input().anyGamepadButtonPressedThisFrame("buttonSouth"));
    EXPECT_FALSE(input().anyGamepadButtonPressedThisFrame("buttonEast"));
    EXPECT_TRUE(input().gamepadButtonHeld(1, "buttonSouth"));
    EXPECT_FALSE(input().gamepadButtonHeld(0, "buttonSouth"));
    // The button is never released, yet the pressed query turns false, as it covers one update
    // only.
    input().update();
    EXPECT_FALSE(input().anyGamepadButtonPressedThisFrame("buttonSouth"));
    EXPECT_EQ(seen, Names{"pad1(DualShockGamepad) buttonSouth down"});
}

TEST_F(RawInput, RemovingAPadReleasesItsButtonsWithoutPresses) {
    input().gamepadAdded(3, "Gamepad");
    input().gamepadButton(3, "dpad/left", true);
    input().gamepadButton(3, "select", true);
    input().update();
    // Drops the two presses, leaving just what the removal causes.
    seen.clear();
    input().gamepadRemoved(3);
    input().gamepadRemoved(42);  // never added: harmless
    input().update();
    EXPECT_EQ(seen, (Names{"pad3(Gamepad) dpad/left up", "pad3(Gamepad) select up"}));
    EXPECT_FALSE(input().gamepadConnected(3));
    EXPECT_FALSE(input().gamepadButtonHeld(3, "select"));

    seen.clear();
    input().gamepadAdded(3, "XInputController");
    input().gamepadButton(3, "select", true);
    // The release still carries the old family name, so it has to be made before the new family
    // takes over the id.
    input().gamepadAdded(3, "DualShockGamepad");  // same id again: releases first
    input().update();
    EXPECT_EQ(seen,
              (Names{"pad3(XInputController) select down", "pad3(XInputController) select up"}));
}

TEST_F(RawInput, ResetForgetsDevicesQueueAndListeners) {
    input().keyDown("enter");
    input().gamepadAdded(0, "Gamepad");
    input().update();
    // Left in the queue on purpose, while enter has already been applied: reset() must clear both
    // the state and the waiting events.
    input().keyDown("escape");
    input().reset();
    input().update();
    EXPECT_FALSE(input().keyHeld("enter"));
    EXPECT_FALSE(input().keyPressedThisFrame("escape"));
    EXPECT_FALSE(input().gamepadConnected(0));
    seen.clear();
    // With no listener left, the empty list alone would not prove the key was applied; the keyHeld
    // check does.
    input().keyDown("enter");
    input().update();
    EXPECT_TRUE(seen.empty()) << "listeners are gone";
    EXPECT_TRUE(input().keyHeld("enter")) << "and a held key from before reset presses afresh";
}

// Pad 0 is never added here, yet its bad control names still throw, whereas a known name on an
// unknown pad is silently dropped. The quotes are part of the text looked for, so 'w' cannot match
// a stray letter in the message.
TEST_F(InputTest, UnknownControlNamesAreRejectedByName) {
    const struct {
        const char* what;
        std::function<void()> call;
        const char* name;
    } cases[] = {
        {"keyDown", [this] { input().keyDown("Space"); }, "'Space'"},
        {"keyUp", [this] { input().keyUp("ctrl"); }, "'ctrl'"},
        {"pad button", [this] { input().gamepadButton(0, "dpad/north", true); }, "'dpad/north'"},
        {"key is not a pad control", [this] { input().gamepadButton(0, "w", true); }, "'w'"},
        {"keyHeld", [this] { (void)input().keyHeld("f13"); }, "'f13'"},
        {"keyPressedThisFrame", [this] { (void)input().keyPressedThisFrame(""); }, "''"},
        {"any pad query", [this] { (void)input().anyGamepadButtonPressedThisFrame("a"); }, "'a'"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
}

// Each list is checked against both predicates, so a name added to both devices would fail here.
TEST(ControlNames, EveryListedNameIsAcceptedByItsDeviceOnly) {
    for (std::string_view key : engine::keyboardControls()) {
        EXPECT_TRUE(engine::isKeyboardControl(key)) << key;
        EXPECT_FALSE(engine::isGamepadControl(key)) << key;
    }
    for (std::string_view control : engine::gamepadControls()) {
        EXPECT_TRUE(engine::isGamepadControl(control)) << control;
        EXPECT_FALSE(engine::isKeyboardControl(control)) << control;
    }
}

}  // namespace
}  // namespace lilyhop_test
