// The hop and pause action map: which controls raise which action, press
// semantics, independent instances, the listener interface and load errors.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/controls/FrogCtrl.h"

using lilyhop::FrogCtrl;

namespace {

using Names = std::vector<std::string>;

// Uses a bare world and calls `input().update()` directly, so the action map is tested without
// components or frames.
class FrogCtrlTest : public ::testing::Test {
  protected:
    engine::InputSystem& input() { return world_.input(); }
    engine::World world_;  // each test's own session and input system

    // Records the names of the actions of `ctrl` that raise Performed.
    static void recordPerformed(FrogCtrl& ctrl, Names& out) {
        // The callback holds `out` by reference, so the list must stay alive for as long as input
        // is updated with this map enabled.
        for (engine::InputAction* action : ctrl)
            action->subscribe(
                engine::ActionEvent::Performed,
                [&out](const engine::CallbackContext& c) { out.push_back(c.action->name()); });
    }
};

struct ControlCase {
    const char* padFamily;  // nullptr = keyboard
    const char* control;
    const char* action;  // "" = raises nothing
};

TEST_F(FrogCtrlTest, EachControlRaisesItsActionOnly) {
    const ControlCase cases[] = {
        {nullptr, "w", "Jump_Forward"},
        {nullptr, "upArrow", "Jump_Forward"},
        {"Gamepad", "dpad/up", "Jump_Forward"},
        {"XInputController", "dpad/up", "Jump_Forward"},
        {nullptr, "s", "Jump_Back"},
        {nullptr, "downArrow", "Jump_Back"},
        {"DualShockGamepad", "dpad/down", "Jump_Back"},
        {nullptr, "a", "Jump_Left"},
        {nullptr, "leftArrow", "Jump_Left"},
        {"Gamepad", "dpad/left", "Jump_Left"},
        {nullptr, "d", "Jump_Right"},  // the one binding with a group: still live
        {nullptr, "rightArrow", "Jump_Right"},
        {"Gamepad", "dpad/right", "Jump_Right"},
        {nullptr, "space", "PauseDialogue"},
        {nullptr, "p", "PauseDialogue"},
        {"DualShockGamepad", "start", "PauseDialogue"},
        {"XInputController", "start", ""},  // start of another pad family
        {"Gamepad", "start", ""},
        {nullptr, "enter", ""},
        {nullptr, "e", ""},
    };
    FrogCtrl ctrl(world_);
    ctrl.Enable();
    Names fired;
    recordPerformed(ctrl, fired);
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(std::string(c.padFamily ? c.padFamily : "Keyboard") + "/" + c.control);
        // One instance serves every row, so the names from the previous row have to go first.
        fired.clear();
        if (c.padFamily) {
            // The pad is connected for its own row and removed afterwards. The families thus never
            // overlap, and id 7 can be used again with another family.
            input().gamepadAdded(7, c.padFamily);
            input().gamepadButton(7, c.control, true);
            // Press and release are both queued before the single update, so this also checks that
            // a tap shorter than a frame still raises its action.
            input().gamepadButton(7, c.control, false);
            input().gamepadRemoved(7);
        } else {
            input().keyDown(c.control);
            input().keyUp(c.control);
        }
        input().update();
        // An empty name has to become an empty list, because `Names{""}` would expect one action
        // without a name. Comparing whole lists also catches a control that raises a second
        // action.
        EXPECT_EQ(fired, std::string(c.action).empty() ? Names{} : Names{c.action});
    }
}

TEST_F(FrogCtrlTest, HoldingAKeyRaisesOnePerformedAndANewPressAnother) {
    FrogCtrl ctrl(world_);
    ctrl.Enable();
    Names fired;
    recordPerformed(ctrl, fired);
    input().keyDown("w");
    // Thirty updates with repeated key-down events must add nothing to the first press; a release
    // has to come between two presses for the second to count.
    for (int frame = 0; frame < 30; ++frame) {
        input().keyDown("w");  // key repeat from the window layer
        input().update();
    }
    EXPECT_EQ(fired, Names{"Jump_Forward"});
    input().keyUp("w");
    input().update();
    input().keyDown("w");
    input().update();
    EXPECT_EQ(fired, (Names{"Jump_Forward", "Jump_Forward"}));
}

TEST_F(FrogCtrlTest, InstancesFireIndependentlyAndDisabledOnesStaySilent) {
    FrogCtrl first(world_), second(world_);
    Names firstFired, secondFired;
    recordPerformed(first, firstFired);
    recordPerformed(second, secondFired);
    first.Enable();
    second.Enable();
    // Both instances listen to the same input system, and one reacting to a key does not use it up
    // for the other.
    input().keyDown("p");
    input().update();
    EXPECT_EQ(firstFired, Names{"PauseDialogue"});
    EXPECT_EQ(secondFired, Names{"PauseDialogue"});

    // `FrogControl()` returns a small view by value, yet disabling through this temporary lasts,
    // since the view acts on the map held by the instance. The next line reads the state through a
    // new view.
    second.FrogControl().Disable();
    EXPECT_FALSE(second.FrogControl().enabled());
    EXPECT_TRUE(first.FrogControl().enabled());
    input().keyUp("p");
    // A different key is used so that the two lists differ: "Jump_Left" reaches the enabled
    // instance alone.
    input().keyDown("a");
    input().update();
    EXPECT_EQ(firstFired, (Names{"PauseDialogue", "Jump_Left"}));
    EXPECT_EQ(secondFired, Names{"PauseDialogue"});
}

TEST_F(FrogCtrlTest, ForwardsToTheAssetAndFindsItsScheme) {
    FrogCtrl ctrl(world_), other(world_);
    Names names;
    // Iteration follows the order of the actions in the asset, so reordering them there changes
    // this list.
    for (engine::InputAction* a : ctrl) names.push_back(a->name());
    EXPECT_EQ(names,
              (Names{"Jump_Forward", "Jump_Back", "Jump_Left", "Jump_Right", "PauseDialogue"}));
    FrogCtrl::FrogControlActions map = ctrl.FrogControl();
    // The view converts to a map pointer as well as offering `Get()`; both lead to the same
    // underlying map.
    EXPECT_EQ(static_cast<engine::InputActionMap*>(map)->name(), "FrogControl");
    EXPECT_EQ(map.Get()->id(), "2b286c16-53fb-4c44-ae5b-d972b1cd4c15");
    // Membership goes by the action object and not by its name: `other` has an equally named
    // Jump_Right, but it belongs to another asset.
    EXPECT_TRUE(ctrl.Contains(map.Jump_Right()));
    EXPECT_FALSE(ctrl.Contains(other.FrogControl().Jump_Right()));

    // No mask: the scheme and its group filter nothing.
    EXPECT_EQ(ctrl.bindingMask(), std::nullopt);
    EXPECT_EQ(ctrl.devices(), std::nullopt);
    ASSERT_EQ(ctrl.controlSchemes().size(), 1u);
    const engine::ControlScheme& scheme = ctrl.FrogCtrlScheme();
    EXPECT_EQ(scheme.name, "FrogCtrl");
    EXPECT_EQ(scheme.bindingGroup, "FrogCtrl");
    // Repeated calls return the same object, so a reference to the scheme can be kept while the
    // asset exists.
    EXPECT_EQ(&ctrl.FrogCtrlScheme(), &scheme);

    // A mask set through the wrapper reaches the asset: only "d" stays live.
    ctrl.setBindingMask(scheme.bindingGroup);
    ctrl.Enable();
    Names fired;
    recordPerformed(ctrl, fired);
    // Both keys are bound to Jump_Right but only "d" carries the group. Exactly one entry in the
    // list therefore means that the arrow key was filtered out; without the mask there would be
    // two.
    for (const char* key : {"rightArrow", "d"}) {
        input().keyDown(key);
        input().keyUp(key);
    }
    input().update();
    EXPECT_EQ(fired, Names{"Jump_Right"});
}

// Records every listener call as "Operation:event".
class RecordingListener : public FrogCtrl::IFrogControlActions {
  public:
    void OnJump_Forward(const engine::CallbackContext& c) override { note("Forward", c); }
    void OnJump_Back(const engine::CallbackContext& c) override { note("Back", c); }
    void OnJump_Left(const engine::CallbackContext& c) override { note("Left", c); }
    void OnJump_Right(const engine::CallbackContext& c) override { note("Right", c); }
    void OnPauseDialogue(const engine::CallbackContext& c) override { note("Pause", c); }
    Names calls;

  private:
    void note(const char* op, const engine::CallbackContext& c) {
        // Any event other than started or performed is written as canceled, so a new kind of event
        // would appear under that label.
        const char* event = c.event == engine::ActionEvent::Started     ? "started"
                            : c.event == engine::ActionEvent::Performed ? "performed"
                                                                        : "canceled";
        calls.push_back(std::string(op) + ":" + event);
    }
};

TEST_F(FrogCtrlTest, SetCallbacksRoutesEveryEventAndReplacesTheOldListener) {
    FrogCtrl ctrl(world_);
    ctrl.Enable();
    RecordingListener first, second;
    ctrl.FrogControl().SetCallbacks(&first);
    input().keyDown("s");
    input().keyUp("s");
    // Space is left down on purpose. The back key gives three calls and space two, which makes the
    // five expected here, and the release is saved for the next listener.
    input().keyDown("space");
    input().update();
    EXPECT_EQ(first.calls, (Names{"Back:started", "Back:performed", "Back:canceled",
                                  "Pause:started", "Pause:performed"}));

    ctrl.FrogControl().SetCallbacks(&second);
    // The press began under the first listener but its release arrives after the swap. The second
    // listener therefore gets a canceled call with no started before it, and a listener must cope
    // with that.
    input().keyUp("space");
    input().keyDown("d");
    input().update();
    EXPECT_EQ(first.calls.size(), 5u);  // no longer registered
    EXPECT_EQ(second.calls, (Names{"Pause:canceled", "Right:started", "Right:performed"}));

    // A null listener unregisters the old one. Releasing "d" and pressing "w" would otherwise add
    // calls beyond the three already recorded.
    ctrl.FrogControl().SetCallbacks(nullptr);
    input().keyUp("d");
    input().keyDown("w");
    input().update();
    EXPECT_EQ(second.calls.size(), 3u);
}

TEST_F(FrogCtrlTest, DisposeDropsTheAssetAndItsEvents) {
    FrogCtrl ctrl(world_);
    ctrl.Enable();
    Names fired;
    recordPerformed(ctrl, fired);
    RecordingListener listener;
    ctrl.FrogControl().SetCallbacks(&listener);
    // After disposal the wrapper can still be used: the asset and its actions read as null, and
    // enabling or clearing callbacks has no effect. Both the direct subscription and the listener
    // must fall silent.
    ctrl.Dispose();
    EXPECT_EQ(ctrl.asset(), nullptr);
    EXPECT_EQ(ctrl.FrogControl().Jump_Forward(), nullptr);
    ctrl.Enable();  // does nothing now
    ctrl.FrogControl().SetCallbacks(nullptr);
    EXPECT_FALSE(ctrl.FrogControl().enabled());
    input().keyDown("w");
    input().update();
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(listener.calls.empty());
    // The scheme accessor returns a reference and so has no null to give back, which is why it
    // throws where the other accessors return null or false.
    EXPECT_THROW(ctrl.FrogCtrlScheme(), std::runtime_error);
}

TEST_F(FrogCtrlTest, MissingNamesAreFatalAndNamed) {
    // Shared fragment with four of the five required actions, leaving PauseDialogue as the one
    // that is missing.
    const std::string fourActions =
        R"("actions": [{"name": "Jump_Forward"}, {"name": "Jump_Back"}, {"name": "Jump_Left"},
                       {"name": "Jump_Right"}])";
    struct Case {
        std::string json;
        const char* mustMention;
    } cases[] = {
        {R"({"maps": [{"name": "HopControl"}]})", "no action map 'FrogControl'"},
        {R"({"maps": [{"name": "FrogControl", )" + fourActions + "}]}",
         "has no action 'PauseDialogue'"},
        {R"({"maps": [{"name": "FrogControl", "actions": [{"name": "Jump_Forward"}]}]})",
         "has no action 'Jump_Back'"},
        {R"({"maps": [{"name": "FrogControl", "actions": [{"name": "Jump_Forwrd"}]}]})",
         "has no action 'Jump_Forward'"},
    };
    // Lookup stops at the first missing action in the usual order: with Jump_Forward alone
    // present, the message names Jump_Back and not a later one. For the misspelt entry it names
    // the action that was expected, not the spelling found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            FrogCtrl ctrl(world_, c.json, "broken.inputactions");
            // Reached if construction did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // The message must carry the asset name passed to the constructor, so that a load
            // error points to the right input file.
            EXPECT_NE(std::string(e.what()).find("broken.inputactions"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mustMention), std::string::npos) << e.what();
        }
    }

    // A map without the scheme loads, but asking for the scheme is an error.
    FrogCtrl noScheme(world_,
                      R"({"maps": [{"name": "FrogControl", "actions": [{"name": "Jump_Forward"},
        {"name": "Jump_Back"}, {"name": "Jump_Left"}, {"name": "Jump_Right"},
        {"name": "PauseDialogue"}]}]})",
                      "bare.inputactions");
    // The wrapper is built outside the throw check, so an exception while loading would fail the
    // test and not be mistaken for the expected one.
    EXPECT_THROW(noScheme.FrogCtrlScheme(), std::runtime_error);
}

}  // namespace
