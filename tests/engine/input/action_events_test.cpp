/*
 * Checks how key and pad input turns into Started, Performed and Canceled events on actions. Tests
 * queue presses and releases through input(), and the events are expected after input().update();
 * tap needs no separate update. FrogActions gives its tests an enabled asset and an ActionRecorder
 * whose fired list collects the events in order. Later tests change what an asset listens to, by
 * disabling it, masking groups, limiting pads or removing a pad, and check that held controls are
 * still released properly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "input_test_support.h"

namespace lilyhop_test {
namespace {

using engine::ActionEvent;

// One enabled frog asset with a recorder, as a component would hold it.
class FrogActions : public InputTest {
  protected:
    // The base SetUp runs first so that the input fixture is ready before an asset is loaded on
    // it. The recorder is attached before enabling, so it misses no event.
    void SetUp() override {
        InputTest::SetUp();
        asset = loadFrog();
        recorder = std::make_unique<ActionRecorder>(*asset);
        asset->enable();
    }

    // Members are destroyed in reverse order, so the recorder goes before the asset it was built
    // on. Keep this declaration order.
    std::unique_ptr<engine::InputActionAsset> asset;
    std::unique_ptr<ActionRecorder> recorder;
};

TEST_F(FrogActions, EachControlRaisesItsAction) {
    const struct {
        const char* what;
        std::function<void()> press;
        Names performed;
    } cases[] = {
        {"W", [this] { input().keyDown("w"); }, {"Jump_Forward"}},
        {"up arrow", [this] { input().keyDown("upArrow"); }, {"Jump_Forward"}},
        {"S", [this] { input().keyDown("s"); }, {"Jump_Back"}},
        {"down arrow", [this] { input().keyDown("downArrow"); }, {"Jump_Back"}},
        {"A", [this] { input().keyDown("a"); }, {"Jump_Left"}},
        {"left arrow", [this] { input().keyDown("leftArrow"); }, {"Jump_Left"}},
        {"D (no mask)", [this] { input().keyDown("d"); }, {"Jump_Right"}},
        {"right arrow", [this] { input().keyDown("rightArrow"); }, {"Jump_Right"}},
        {"space", [this] { input().keyDown("space"); }, {"PauseDialogue"}},
        {"P", [this] { input().keyDown("p"); }, {"PauseDialogue"}},
        {"unbound key", [this] { input().keyDown("x"); }, {}},
        {"generic pad d-pad up",
         [this] {
             input().gamepadAdded(0, "Gamepad");
             input().gamepadButton(0, "dpad/up", true);
         },
         {"Jump_Forward"}},
        {"second pad of another family d-pad up",
         [this] {
             // Two pads of different families are connected and the press comes from id 3. The
             // <Gamepad>/dpad/up binding covers both families, and the first pad has no priority.
             input().gamepadAdded(0, "DualShockGamepad");
             input().gamepadAdded(3, "XInputController");
             input().gamepadButton(3, "dpad/up", true);
         },
         {"Jump_Forward"}},
        {"pad d-pad left, down and right",
         [this] {
             // Three presses fall into one update and are reported in the order they were made:
             // left, down, right. The map lists Jump_Back before Jump_Left, so an implementation
             // that walked the actions instead of the input would fail here.
             input().gamepadAdded(1, "XInputController");
             input().gamepadButton(1, "dpad/left", true);
             input().gamepadButton(1, "dpad/down", true);
             input().gamepadButton(1, "dpad/right", true);
         },
         {"Jump_Left", "Jump_Back", "Jump_Right"}},
        {"DualShock-family start",
         [this] {
             // The start binding names the DualShockGamepad layout, so it answers to that family
             // alone, unlike the d-pad bindings on <Gamepad>. The next case presses the same
             // button on an XInputController and expects nothing.
             input().gamepadAdded(0, "DualShockGamepad");
             input().gamepadButton(0, "start", true);
         },
         {"PauseDialogue"}},
        {"another family's start",
         [this] {
             input().gamepadAdded(0, "XInputController");
             input().gamepadButton(0, "start", true);
         },
         {}},
        {"generic pad's start",
         [this] {
             input().gamepadAdded(0, "");
             input().gamepadButton(0, "start", true);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases press without releasing, so held controls must be dropped between them. Otherwise
        // W would still hold Jump_Forward when the up arrow case begins, and that press would
        // raise nothing. The recorder is cleared after the reset, so events from the reset itself
        // would not count.
        input().reset();
        recorder->fired.clear();
        c.press();
        input().update();
        EXPECT_EQ(recorder->performed(), c.performed);
        EXPECT_EQ(recorder->names(ActionEvent::Started), c.performed) << "started with performed";
        // The cases that expect no event leave the list empty, so it is checked before its first
        // entry is read.
        if (!recorder->fired.empty()) {
            EXPECT_EQ(recorder->fired[0].event, ActionEvent::Started);
        }
    }
}

TEST_F(FrogActions, HoldingRaisesOnePerformedAndReleaseCancels) {
    input().keyDown("w");
    // One press followed by four updates must give one Performed: the event marks the change to
    // pressed, not the state of being held.
    for (int frame = 0; frame < 4; ++frame) input().update();
    EXPECT_EQ(recorder->performed(), Names{"Jump_Forward"});
    EXPECT_TRUE(recorder->canceled().empty());
    EXPECT_TRUE(asset->findAction("Jump_Forward")->isPressed());

    input().keyDown("w");  // key repeat from the window layer
    input().update();
    EXPECT_EQ(recorder->performed().size(), 1u);

    input().keyUp("w");
    input().update();
    EXPECT_EQ(recorder->canceled(), Names{"Jump_Forward"});
    EXPECT_FALSE(asset->findAction("Jump_Forward")->isPressed());

    tap("w");
    EXPECT_EQ(recorder->performed().size(), 2u) << "a fresh press performs again";
}

// An action counts as pressed while at least one of its controls is down. A second control
// therefore adds no event, and releasing the first one does not cancel.
TEST_F(FrogActions, SecondControlWhileFirstHeldRaisesNothing) {
    // The pads are connected once, outside the loop, because these cases release both of their
    // controls and need no reset in between.
    input().gamepadAdded(0, "Gamepad");
    input().gamepadAdded(1, "XInputController");
    const struct {
        const char* what;
        std::function<void(bool down)> first, second;
    } cases[] = {
        {"W then up arrow", [this](bool d) { d ? input().keyDown("w") : input().keyUp("w"); },
         [this](bool d) { d ? input().keyDown("upArrow") : input().keyUp("upArrow"); }},
        {"key then pad", [this](bool d) { d ? input().keyDown("w") : input().keyUp("w"); },
         [this](bool d) { input().gamepadButton(0, "dpad/up", d); }},
        {"two pads", [this](bool d) { input().gamepadButton(0, "dpad/up", d); },
         [this](bool d) { input().gamepadButton(1, "dpad/up", d); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->fired.clear();
        c.first(true);
        input().update();
        c.second(true);
        input().update();
        EXPECT_EQ(recorder->performed(), Names{"Jump_Forward"});
        c.first(false);
        input().update();
        EXPECT_TRUE(recorder->canceled().empty()) << "still held by the second control";
        c.second(false);
        input().update();
        EXPECT_EQ(recorder->canceled(), Names{"Jump_Forward"});
        // The whole sequence of two presses and two releases yields Started, Performed and
        // Canceled once each.
        EXPECT_EQ(recorder->fired.size(), 3u);
    }
}

TEST_F(FrogActions, CallbackContextNamesTheTriggeringControl) {
    // Contexts are stored by value so they can be examined after the callbacks return. Their
    // action and binding are still pointers.
    std::vector<engine::CallbackContext> seen;
    engine::InputAction* forward = asset->findAction("Jump_Forward");
    forward->subscribe(ActionEvent::Performed,
                       [&](const engine::CallbackContext& c) { seen.push_back(c); });
    forward->subscribe(ActionEvent::Canceled,
                       [&](const engine::CallbackContext& c) { seen.push_back(c); });
    input().gamepadAdded(4, "XInputController");
    input().gamepadButton(4, "dpad/up", true);
    input().update();
    // The pad release and the key press share one update and must be handled in this order.
    // Canceling first leaves the action free for w to perform again; the other way round, w would
    // be a second control on a held action and raise nothing.
    input().gamepadButton(4, "dpad/up", false);
    input().keyDown("w");
    input().update();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].action, forward);
    // controlPath names the control that really moved, with its pad's own layout, while
    // binding->path keeps the wider <Gamepad> pattern that matched it.
    EXPECT_EQ(seen[0].controlPath, "<XInputController>/dpad/up");
    EXPECT_EQ(seen[0].padId, 4);
    EXPECT_EQ(seen[0].binding->path, "<Gamepad>/dpad/up");
    EXPECT_EQ(seen[1].event, ActionEvent::Canceled);
    EXPECT_EQ(seen[1].controlPath, "<XInputController>/dpad/up");
    EXPECT_EQ(seen[2].controlPath, "<Keyboard>/w");
    // The keyboard has no pad id and reports -1.
    EXPECT_EQ(seen[2].padId, -1);
    EXPECT_EQ(seen[2].binding->id, "6629c4d7-ca57-4d96-870d-d00f15d61bb2");
}

TEST_F(FrogActions, EnablingWhileHeldWaitsForAFreshPress) {
    asset->disable();
    input().keyDown("w");
    // This update uses up the press while the asset is disabled, so enabling afterwards finds a
    // key that is already down rather than a new press.
    input().update();
    asset->enable();
    input().update();
    EXPECT_TRUE(recorder->fired.empty());
    input().keyUp("w");
    input().update();
    EXPECT_TRUE(recorder->fired.empty()) << "no cancel for a press it never saw";
    input().keyDown("w");
    input().update();
    EXPECT_EQ(recorder->performed(), Names{"Jump_Forward"});
}

TEST_F(FrogActions, DisabledActionRaisesNothingAndForgetsHeldState) {
    input().keyDown("space");
    input().update();
    ASSERT_EQ(recorder->performed(), Names{"PauseDialogue"});
    engine::InputAction* pause = asset->findAction("PauseDialogue");
    // Disabling drops the held state without raising Canceled. The list stays at two entries,
    // Started and Performed from the first press, through the release and the tap on p that
    // follow.
    pause->disable();
    EXPECT_FALSE(pause->isPressed());
    input().keyUp("space");
    input().update();
    tap("p");
    EXPECT_EQ(recorder->fired.size(), 2u) << "no cancel and no press while disabled";

    // The recorder was not attached again, so subscriptions survive disabling and enabling.
    pause->enable();
    tap("space");
    EXPECT_EQ(recorder->performed(), (Names{"PauseDialogue", "PauseDialogue"}));
    tap("w");
    EXPECT_EQ(recorder->performed().back(), "Jump_Forward") << "other actions stayed enabled";
}

TEST_F(FrogActions, MapAndAssetEnableStateFollowTheirActions) {
    engine::InputActionMap* map = asset->findActionMap("FrogControl");
    EXPECT_TRUE(map->enabled());
    // FrogControl is the asset's only map, so disabling it leaves the asset with nothing enabled.
    map->disable();
    EXPECT_FALSE(map->enabled());
    EXPECT_FALSE(asset->enabled());
    tap("w");
    EXPECT_TRUE(recorder->fired.empty());
    // Enabling one action makes the map report enabled without switching on its siblings, which is
    // why the tap on w below still raises nothing.
    asset->findAction("Jump_Back")->enable();
    EXPECT_TRUE(map->enabled()) << "enabled while any of its actions is";
    tap("w");
    tap("s");
    EXPECT_EQ(recorder->performed(), Names{"Jump_Back"});
}

TEST_F(FrogActions, BindingMaskKeepsOnlyBindingsOfThatGroup) {
    // The w binding has no group and is shut out by a mask, while d belongs to FrogCtrl and
    // passes.
    asset->setBindingMask("FrogCtrl");
    tap("w");
    tap("d");
    EXPECT_EQ(recorder->performed(), Names{"Jump_Right"});

    asset->setBindingMask(std::nullopt);
    tap("w");
    EXPECT_EQ(recorder->performed().back(), "Jump_Forward");

    // The key goes down with no mask set and comes up under a mask that excludes it. If the mask
    // also filtered releases, Jump_Right would stay pressed.
    input().keyDown("d");
    input().update();
    asset->setBindingMask("Other");
    input().keyUp("d");
    input().update();
    EXPECT_EQ(recorder->canceled().back(), "Jump_Right") << "a release always counts";
    tap("d");
    // The three are the masked d, the unmasked w and the held d; the tap under the mask Other adds
    // none.
    EXPECT_EQ(recorder->performed().size(), 3u);
}

TEST_F(FrogActions, DeviceListLimitsPadsButNotTheKeyboard) {
    input().gamepadAdded(0, "Gamepad");
    input().gamepadAdded(1, "DualShockGamepad");
    // The list holds pad ids, not positions. Pad 0 is ignored, pad 1 is heard, and the s key works
    // although the keyboard is not listed.
    asset->setDevices(std::vector<int>{1});
    input().gamepadButton(0, "dpad/up", true);
    input().update();
    EXPECT_TRUE(recorder->fired.empty());
    input().gamepadButton(1, "start", true);
    input().update();
    tap("s");
    EXPECT_EQ(recorder->performed(), (Names{"PauseDialogue", "Jump_Back"}));
    asset->setDevices(std::nullopt);
    // Pad 0 has been down since before the limit was lifted, so it has to be released and pressed
    // again to count as a fresh press. Both changes fit in one update.
    input().gamepadButton(0, "dpad/up", false);
    input().gamepadButton(0, "dpad/up", true);
    input().update();
    EXPECT_EQ(recorder->performed().back(), "Jump_Forward");
}

TEST_F(FrogActions, PadPulledWhileHeldCancelsAndWorksWhenPluggedAgain) {
    input().gamepadAdded(2, "DualShockGamepad");
    input().gamepadButton(2, "dpad/up", true);
    input().gamepadButton(2, "start", true);
    input().update();
    EXPECT_EQ(recorder->performed(), (Names{"Jump_Forward", "PauseDialogue"}));

    // A pulled pad can send no release of its own, so its removal must cancel what it held, or
    // both actions would stay pressed.
    input().gamepadRemoved(2);
    input().update();
    EXPECT_EQ(recorder->canceled(), (Names{"Jump_Forward", "PauseDialogue"}));
    EXPECT_EQ(recorder->performed().size(), 2u) << "removal never presses";
    input().gamepadButton(2, "dpad/up", false);
    input().gamepadButton(2, "dpad/up", true);
    input().update();
    EXPECT_EQ(recorder->performed().size(), 2u) << "a removed pad is not listened to";

    input().gamepadAdded(2, "DualShockGamepad");
    // No release comes first: the new connection under the same id starts with nothing held, so
    // this counts as a fresh press.
    input().gamepadButton(2, "dpad/up", true);
    input().update();
    EXPECT_EQ(recorder->performed().back(), "Jump_Forward");
    EXPECT_EQ(recorder->performed().size(), 3u);
}

TEST_F(FrogActions, TwoInstancesFireIndependently) {
    // A second asset on the same input system, with its own recorder and enabled state. One tap
    // reaches both, and disabling one leaves the other listening.
    auto other = loadFrog();
    ActionRecorder otherRecorder(*other);
    other->enable();
    tap("w");
    EXPECT_EQ(recorder->performed(), Names{"Jump_Forward"});
    EXPECT_EQ(otherRecorder.performed(), Names{"Jump_Forward"});

    other->disable();
    tap("p");
    EXPECT_EQ(recorder->performed().back(), "PauseDialogue");
    EXPECT_EQ(otherRecorder.performed(), Names{"Jump_Forward"});

    other.reset();  // destroying an asset unregisters it
    // Were the destroyed asset still registered, this tap would be delivered to an object that no
    // longer exists.
    tap("a");
    EXPECT_EQ(recorder->performed().back(), "Jump_Left");
}

TEST_F(FrogActions, UnsubscribedHandlerIsNotCalled) {
    int calls = 0;
    engine::InputAction* left = asset->findAction("Jump_Left");
    // The returned id is needed to unsubscribe, together with the event it was issued for. The
    // handler refers to the local calls, so it has to be removed before the test ends.
    const int id = left->subscribe(ActionEvent::Performed, [&](auto&) { ++calls; });
    left->unsubscribe(ActionEvent::Canceled, id);  // wrong event: still subscribed
    tap("a");
    EXPECT_EQ(calls, 1);
    left->unsubscribe(ActionEvent::Performed, id);
    // An id that was never issued is ignored rather than treated as an error.
    left->unsubscribe(ActionEvent::Performed, 999);
    tap("a");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace lilyhop_test
