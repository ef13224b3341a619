// Direction buttons: requests from keys, pads and on-screen buttons set the
// direction flags through the 0.2 s hop gate (open at once in retro stages).
#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "engine/components/button.h"
#include "game/controls/CtrlButtons.h"

using lilyhop::CtrlButtons;
using lilyhop::CtrlButtonsRecord;

namespace {

// A copy of the four direction flags that compares as a whole, so one check covers both the flag
// that must be set and those that must stay clear. The stream operator makes gtest's failure
// messages readable.
struct Flags {
    bool up, down, left, right;
    friend bool operator==(const Flags&, const Flags&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Flags& f) {
        return os << "{up " << f.up << ", down " << f.down << ", left " << f.left << ", right "
                  << f.right << "}";
    }
};

class CtrlButtonsTest : public lilyhop_test::ControlsTest {
  protected:
    // Reads the session record anew on each call, because the flags live in the session and not in
    // the component.
    Flags flags() {
        const auto& r = world.session().record<CtrlButtonsRecord>();
        return {r.Up, r.Down, r.Left, r.Right};
    }
    // Retro mode is set after the component is added but before a frame runs or a request is made,
    // so the first request already follows the chosen gate rule.
    CtrlButtons* makeButtons(bool retro = false) {
        auto* c = world.createObject("Controls")->addComponent<CtrlButtons>();
        c->isRetroMode = retro;
        return c;
    }
};

TEST_F(CtrlButtonsTest, CreationClearsTheFlags) {
    // Two flags are raised beforehand; on a fresh record the test would pass even if creation
    // cleared nothing.
    world.session().record<CtrlButtonsRecord>().Up =
        world.session().record<CtrlButtonsRecord>().Left = true;
    makeButtons();
    EXPECT_EQ(flags(), (Flags{false, false, false, false}));
}

TEST_F(CtrlButtonsTest, EachHopControlSetsItsFlag) {
    struct Case {
        const char* key;  // nullptr = the pad button below
        const char* padButton;
        Flags expected;
    } cases[] = {
        {"w", nullptr, {true, false, false, false}},
        {"upArrow", nullptr, {true, false, false, false}},
        {nullptr, "dpad/up", {true, false, false, false}},
        {"s", nullptr, {false, true, false, false}},
        {"leftArrow", nullptr, {false, false, true, false}},
        {"d", nullptr, {false, false, false, true}},
        {nullptr, "dpad/right", {false, false, false, true}},
        {"p", nullptr, {false, false, false, false}},  // pause is not a hop
    };
    makeButtons();
    world.input().gamepadAdded(1, "XInputController");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key ? c.key : c.padButton);
        // Nothing in this test consumes the flags, so a direction left from the previous case
        // would spoil the comparison.
        world.session().record<CtrlButtonsRecord>().clearAll();
        if (c.key) {
            tapKey(c.key);
        } else {
            tapPad(1, c.padButton);
        }
        EXPECT_EQ(flags(), c.expected);
        runFor(0.25f);  // let the gate open for the next case
    }
}

TEST_F(CtrlButtonsTest, HoldingAKeyGivesOneRequest) {
    makeButtons();
    world.input().keyDown("w");
    world.frame(kDt);
    EXPECT_TRUE(world.session().record<CtrlButtonsRecord>().Up);
    world.session().record<CtrlButtonsRecord>().Up = false;  // the frog takes the hop
    // 300 frames of 1/600 s make 0.5 s, well past the 0.2 s gate. The flag therefore stays clear
    // because a held key is not a new press, not because the gate is closed.
    for (int i = 0; i < 300; ++i) {
        world.input().keyDown("w");  // key repeat
        world.frame(kDt);
    }
    EXPECT_FALSE(world.session().record<CtrlButtonsRecord>().Up);
    world.input().keyUp("w");
    tapKey("w");
    EXPECT_TRUE(world.session().record<CtrlButtonsRecord>().Up);
}

TEST_F(CtrlButtonsTest, SecondPressWithinTheGateIsLostOutsideRetroOnly) {
    for (bool retro : {false, true}) {
        SCOPED_TRACE(retro ? "retro" : "arcade");
        CtrlButtons* buttons = makeButtons(retro);
        tapKey("w");
        // `tapKey` has already used two frames, so they are subtracted: the second press falls 0.1
        // s after the first, halfway through the gate.
        runFor(0.1f - 2 * kDt);
        tapKey("a");
        // The left flag is expected to equal `retro`: the second press is dropped in arcade mode
        // and accepted in retro mode.
        EXPECT_EQ(flags(), (Flags{true, false, retro, false}));
        // Without this, the next pass would have two components answering the same keys and
        // writing the same record. The flags need no reset here, since creating the next component
        // clears them.
        world.destroy(&buttons->object());
        runFor(0.3f);
    }
}

// If the dropped request restarted the gate, it would open at 0.35 s instead of 0.2 s; checking at
// 0.22 s tells the two apart.
TEST_F(CtrlButtonsTest, ADroppedRequestDoesNotKeepTheGateClosedLonger) {
    CtrlButtons* buttons = makeButtons();
    buttons->up();  // t = 0: accepted, gate closes until 0.2
    runFor(0.15f);
    buttons->left();  // dropped; schedules its own AllowJump for 0.35
    runFor(0.07f);    // t = 0.22: the first AllowJump has opened the gate
    EXPECT_TRUE(buttons->canJump);
    buttons->right();
    EXPECT_EQ(flags(), (Flags{true, false, false, true}));
}

TEST_F(CtrlButtonsTest, OnScreenButtonsAndKeysShareTheGate) {
    CtrlButtons* buttons = makeButtons();
    // Checked in both directions: a direct call blocks a key here, and a key blocks a direct call
    // below. Down is still set in the last comparison because no one clears it, while left is
    // missing because it was dropped.
    buttons->down();
    tapKey("w");
    EXPECT_EQ(flags(), (Flags{false, true, false, false}));
    runFor(0.25f);
    tapKey("w");
    buttons->left();
    EXPECT_EQ(flags(), (Flags{true, true, false, false}));
}

TEST_F(CtrlButtonsTest, OnScreenArrowButtonsBindToTheRequestsByName) {
    struct Case {
        const char* binding;
        Flags expected;
    } cases[] = {
        {"CtrlButtons.up", {true, false, false, false}},
        {"CtrlButtons.down", {false, true, false, false}},
        {"CtrlButtons.left", {false, false, true, false}},
        {"CtrlButtons.right", {false, false, false, true}},
    };
    CtrlButtons* buttons = makeButtons();
    auto* arrow = world.createObject("Arrow")->addComponent<engine::Button>();
    // The button reaches the component through its object, and the binding string names the
    // component and the method. Renaming either one without the binding breaks the on-screen
    // arrows.
    arrow->onClickTargets = {&buttons->object()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding);
        world.session().record<CtrlButtonsRecord>().clearAll();
        arrow->onClickMethods = {c.binding};
        arrow->click();
        EXPECT_EQ(flags(), c.expected);
        runFor(0.25f);
    }
}

TEST_F(CtrlButtonsTest, GateStaysClosedWhileTimeIsStopped) {
    CtrlButtons* buttons = makeButtons();
    buttons->up();
    world.setTimeScale(0);
    // `runFor` counts unscaled time, so this is five gate lengths in real terms but none in game
    // time. The gate is thus timed in game time and opens after a further 0.2 s once time runs
    // again.
    runFor(1);
    EXPECT_FALSE(buttons->canJump);
    world.setTimeScale(1);
    runFor(0.21f);
    EXPECT_TRUE(buttons->canJump);
}

TEST_F(CtrlButtonsTest, DisabledComponentIgnoresKeysUntilEnabledAgain) {
    CtrlButtons* buttons = makeButtons();
    buttons->setEnabled(false);
    // The second tap follows without a wait, so it also shows that a press ignored while disabled
    // does not close the gate.
    tapKey("w");
    EXPECT_FALSE(world.session().record<CtrlButtonsRecord>().Up);
    buttons->setEnabled(true);
    tapKey("w");
    EXPECT_TRUE(world.session().record<CtrlButtonsRecord>().Up);
}

}  // namespace

namespace {

TEST_F(CtrlButtonsTest, NoHopIsQueuedWhileAPanelOwnsTheKeys) {
    CtrlButtons* c = makeButtons();
    engine::SceneObject* panel = world.createObject("PauseDialog");
    engine::UiSelection::openPanel(world, panel, nullptr);
    // Both routes are tried, the key and the direct call, as the panel check must cover each. The
    // tap after the panel closes works immediately because the refused requests did not start the
    // gate.
    tapKey("upArrow");
    c->left();  // an on-screen arrow
    EXPECT_EQ(flags(), (Flags{false, false, false, false}));
    EXPECT_TRUE(c->canJump);  // the gate is untouched

    engine::UiSelection::closePanel(world, panel);
    tapKey("upArrow");
    EXPECT_EQ(flags(), (Flags{true, false, false, false}));
}

}  // namespace
