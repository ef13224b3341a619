// Binding overrides: a rebound binding listens to its new control in every
// asset following the same table, and its own control no longer counts.
#include "engine/input/binding_overrides.h"

#include <gtest/gtest.h>

#include "input_test_support.h"

using lilyhop_test::ActionRecorder;
using lilyhop_test::Names;

namespace {

// Overrides are looked up by binding id, and these ids must match the frog fixture.
constexpr const char* kW = "6629c4d7-ca57-4d96-870d-d00f15d61bb2";  // Jump_Forward <Keyboard>/w
constexpr const char* kStartDs =
    "c3f8405e-b856-4320-afed-12de9486b27d";  // PauseDialogue DualShock start

class BindingOverridesTest : public lilyhop_test::InputTest {
  protected:
    // An asset of the frog's map following the fixture's overrides.
    std::unique_ptr<engine::InputActionAsset> followingFrog() {
        auto asset = loadFrog();
        asset->followOverrides(&overrides);
        return asset;
    }
    engine::BindingOverrides overrides;
};

}  // namespace

TEST_F(BindingOverridesTest, AReboundKeyActsAndItsOldKeyDoesNotInEveryAsset) {
    auto first = followingFrog(), second = followingFrog();
    auto other = loadFrog();  // follows no table (another session's would be another)
    first->enable();
    second->enable();
    other->enable();
    ActionRecorder a(*first), b(*second), c(*other);
    engine::setBindingOverride(overrides, kW, engine::parseBindingPath("<Keyboard>/i"));
    tap("w");
    tap("upArrow");  // the action's other bindings are untouched
    tap("i");
    EXPECT_EQ(a.performed(), (Names{"Jump_Forward", "Jump_Forward"}));
    EXPECT_EQ(b.performed(), (Names{"Jump_Forward", "Jump_Forward"}));
    EXPECT_EQ(c.performed(), (Names{"Jump_Forward", "Jump_Forward"}));  // w and the arrow

    engine::clearBindingOverride(overrides, kW);
    tap("i");
    tap("w");
    EXPECT_EQ(a.performed().size(), 3u);
}

TEST_F(BindingOverridesTest, AControlHeldWhileItsBindingChangesStillReleases) {
    auto asset = followingFrog();
    asset->enable();
    ActionRecorder rec(*asset);
    input().keyDown("w");
    input().update();
    engine::setBindingOverride(overrides, kW, engine::parseBindingPath("<Keyboard>/i"));
    input().keyUp("w");
    input().update();
    EXPECT_EQ(rec.canceled(), (Names{"Jump_Forward"}));
    EXPECT_FALSE(asset->findAction("Jump_Forward")->isPressed());
}

TEST_F(BindingOverridesTest, AFamilyPadBindingReboundListensToEveryPad) {
    auto asset = followingFrog();
    asset->enable();
    ActionRecorder rec(*asset);
    input().gamepadAdded(1, "XInputController");
    auto press = [&](const char* control) {
        input().gamepadButton(1, control, true);
        input().update();
        input().gamepadButton(1, control, false);
        input().update();
    };
    press("start");  // the shipped pause binding names another family
    EXPECT_TRUE(rec.performed().empty());
    engine::setBindingOverride(overrides, kStartDs, engine::parseBindingPath("<Gamepad>/start"));
    press("start");
    EXPECT_EQ(rec.performed(), (Names{"PauseDialogue"}));
    EXPECT_EQ(engine::bindingOverride(overrides, kStartDs)->toString(), "<Gamepad>/start");
    EXPECT_FALSE(engine::bindingOverride(overrides, kW).has_value());
}
