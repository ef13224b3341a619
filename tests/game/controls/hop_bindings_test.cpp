// The player's bindings over the hop map: what a rebind stores and refuses,
// what the game's own FrogCtrl then hears, and restoring the defaults.
#include "game/controls/hop_bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../game_input_maps.h"
#include "engine/base/log.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/input/binding_overrides.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "game/controls/FrogCtrl.h"

using lilyhop::HopAction;

namespace {

// Preferences hold one integer code per action and device, while the session's binding overrides
// hold what is live, and these tests drive both layers together. Slots are filled through rebind
// or written directly with setInt and then applied. The result is read back as the stored integer,
// as boundControl's answer and as the action names that heard collects from a real FrogCtrl. SetUp
// must hand the preferences to the session before anything is bound, since the tests expect a
// rebind to land in them. Clearing the overrides leaves the stored codes in place, which is how a
// test stands in for a new run.
class HopBindingsTest : public ::testing::Test {
  protected:
    void SetUp() override { session.setPreferences(&prefs); }

    // The actions a key tap performs on a fresh FrogCtrl.
    std::vector<std::string> heard(const char* key) {
        // The controller is built inside the call so that it picks up the bindings as they stand
        // now, and it ends with the call, so an earlier controller can't answer a later tap.
        lilyhop::FrogCtrl ctrl(world);
        ctrl.Enable();
        std::vector<std::string> names;
        // Every action is subscribed, not just the expected one, so a key that triggered two
        // actions would yield two names and fail the comparison with a single one.
        for (engine::InputAction* a : ctrl)
            a->subscribe(
                engine::ActionEvent::Performed,
                [&names](const engine::CallbackContext& c) { names.push_back(c.action->name()); });
        // The press and the release each get their own update, so the press is seen on its own and
        // the key is up again before the next call.
        world.input().keyDown(key);
        world.input().update();
        world.input().keyUp(key);
        world.input().update();
        return names;
    }

    // The session keeps a pointer to this object, so it is declared before the world: members are
    // destroyed in reverse order, and the preferences outlive the session.
    engine::Preferences prefs;
    engine::World world;  // each test's own session and input system
    engine::Session& session = world.session();
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(HopBindingsTest, ARebindIsStoredAndHeardAndTheOldKeyFallsSilent) {
    // The false selects the action's keyboard slot; true would select its gamepad slot.
    auto r = lilyhop::rebind(session, HopAction::Up, false, "i");
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.message, "HOP UP: I");
    // The slot holds the control's code, not its name: "a" is 1, so "i", the ninth letter, is 9.
    EXPECT_EQ(prefs.getInt("Bind_Key_Jump_Forward"), 9);
    EXPECT_EQ(lilyhop::boundControl(session, HopAction::Up, false), "i");
    EXPECT_EQ(heard("i"), Names{"Jump_Forward"});
    // The override replaces the shipped letter instead of adding a second one, so W must now
    // trigger nothing.
    EXPECT_TRUE(heard("w").empty());
    EXPECT_EQ(heard("upArrow"), Names{"Jump_Forward"});  // the arrows stay
    {
        // W was just silenced in the fixture's world; if overrides were shared between sessions,
        // it would be silent here too.
        engine::World other;  // another session's frog keeps its own keys
        lilyhop::FrogCtrl ctrl(other);
        ctrl.Enable();
        Names names;
        for (engine::InputAction* a : ctrl)
            a->subscribe(
                engine::ActionEvent::Performed,
                [&names](const engine::CallbackContext& c) { names.push_back(c.action->name()); });
        other.input().keyDown("w");
        other.input().update();
        other.input().keyUp("w");
        other.input().update();
        EXPECT_EQ(names, Names{"Jump_Forward"});
    }

    // A new run reads the stored slot back (FrogCtrl applies it when made).
    session.bindingOverrides().clear();
    EXPECT_EQ(heard("i"), Names{"Jump_Forward"});
}

TEST_F(HopBindingsTest, RefusalsChangeNothing) {
    struct Case {
        HopAction action;
        bool pad;
        const char* control;
        const char* message;
    };
    // Two kinds of refusal are covered: a control that another action holds on the same device,
    // and one reserved for the menus. Messages use display names, so "upArrow" reads as ARROW UP.
    const Case cases[] = {
        {HopAction::Up, false, "a", "A IS TAKEN BY HOP LEFT"},
        {HopAction::Left, false, "upArrow", "ARROW UP IS TAKEN BY HOP UP"},  // a fixed key
        {HopAction::Pause, false, "escape", "ESCAPE IS KEPT FOR THE MENUS"},
        {HopAction::Up, false, "enter", "ENTER IS KEPT FOR THE MENUS"},
        {HopAction::Down, true, "buttonSouth", "SOUTH IS KEPT FOR THE MENUS"},
        {HopAction::Right, true, "dpad/up", "D-PAD UP IS TAKEN BY HOP UP"},
        {HopAction::Up, true, "start", "START IS KEPT FOR THE MENUS"},  // the pads' back input
        {HopAction::Pause, true, "select", "SELECT IS KEPT FOR THE MENUS"},
    };
    // The cases share one session, so a rebind wrongly accepted here could also change the outcome
    // of the cases after it.
    for (const Case& c : cases) {
        auto r = lilyhop::rebind(session, c.action, c.pad, c.control);
        EXPECT_FALSE(r.accepted) << c.control;
        EXPECT_EQ(r.message, c.message);
    }
    // An empty store is a stricter check than reading zeros, because a slot that was never written
    // also reads as 0.
    EXPECT_TRUE(prefs.all().empty());
    EXPECT_EQ(heard("a"), Names{"Jump_Left"});
}

TEST_F(HopBindingsTest, SwapsGoThroughAFreeKeyAndBackToTheShippedKeyStoresZero) {
    // Down can't take W while Up holds it, so Up first moves to the unused X.
    EXPECT_TRUE(lilyhop::rebind(session, HopAction::Up, false, "x").accepted);
    EXPECT_TRUE(lilyhop::rebind(session, HopAction::Down, false, "w").accepted);  // W is free now
    EXPECT_EQ(heard("w"), Names{"Jump_Back"});
    EXPECT_TRUE(
        lilyhop::rebind(session, HopAction::Up, false, "upArrow").accepted);  // its own other key
    EXPECT_TRUE(lilyhop::rebind(session, HopAction::Down, false, "s").accepted);
    // The shipped key is stored as 0, not as its own code, so 0 is the one value that stands for
    // "no choice made".
    EXPECT_EQ(prefs.getInt("Bind_Key_Jump_Back"), 0);
    EXPECT_TRUE(lilyhop::rebind(session, HopAction::Pause, true, "buttonNorth").accepted);
    EXPECT_EQ(prefs.getInt("Bind_Pad_PauseDialogue"), 10);
    // Start was refused for hop up as a menu control, yet pause may return to it because it is
    // pause's own shipped button.
    EXPECT_TRUE(lilyhop::rebind(session, HopAction::Pause, true, "start")
                    .accepted);  // back to its own Start
    EXPECT_EQ(prefs.getInt("Bind_Pad_PauseDialogue"), 0);
    // This leaves a gamepad override in place, so the restore below has a changed slot on that
    // device to undo.
    EXPECT_TRUE(lilyhop::rebind(session, HopAction::Up, true, "buttonEast").accepted);

    lilyhop::restoreDefaultBindings(session);
    // The cast relies on the HopAction values running from 0 to kHopActionCount - 1 without gaps.
    for (int i = 0; i < lilyhop::kHopActionCount; ++i)
        for (bool pad : {false, true})
            EXPECT_EQ(prefs.getInt(lilyhop::bindingPrefKey(static_cast<HopAction>(i), pad)), 0);
    EXPECT_EQ(heard("w"), Names{"Jump_Forward"});
    EXPECT_EQ(lilyhop::boundControl(session, HopAction::Pause, true), "start");
}

TEST_F(HopBindingsTest, StoredCodesThatMeanNothingOrAReservedControlAreTheShippedBinding) {
    prefs.setInt("Bind_Key_Jump_Forward", 999);
    prefs.setInt("Bind_Key_Jump_Back", -3);
    prefs.setInt("Bind_Pad_Jump_Left", lilyhop::controlCode("buttonSouth", true));
    // The slots are applied directly here, with no FrogCtrl made, so boundControl shows the
    // outcome of this call alone.
    lilyhop::applyStoredBindings(session);
    EXPECT_EQ(lilyhop::boundControl(session, HopAction::Up, false), "w");
    EXPECT_EQ(lilyhop::boundControl(session, HopAction::Down, false), "s");
    EXPECT_EQ(lilyhop::boundControl(session, HopAction::Left, true), "dpad/left");
    // Codes are fixed numbers: spot checks of the stored table.
    EXPECT_EQ(lilyhop::controlCode("a", false), 1);
    EXPECT_EQ(lilyhop::controlCode("f10", false), 59);
    // Escape gets no code of its own; it yields 0, which in a slot means the shipped binding.
    EXPECT_EQ(lilyhop::controlCode("escape", false), 0);
    // The flag matters because keys and pads are numbered separately: 1 is A on the keyboard but
    // D-PAD UP on a pad.
    EXPECT_EQ(lilyhop::controlCode("rightShoulder", true), 12);
    EXPECT_EQ(lilyhop::controlOfCode(37, false), "upArrow");
    EXPECT_EQ(lilyhop::controlOfCode(0, true), std::nullopt);
}

// A stored file that breaks the rules a rebind follows (a hand edit, an old
// or damaged file) is applied by those rules: each conflicting slot keeps its
// shipped binding, is stored as 0 again and gets one log line; the rest of the
// file is applied. Codes: W 23, X 24, A 1, SPACE 41, ARROW RIGHT 40, D-PAD UP 1.
TEST_F(HopBindingsTest, StoredConflictsFallBackToTheShippedBindingWithOneLineEach) {
    // An empty name list in heard means the key must be silent. The order of refused matters,
    // since each entry is matched with the log line at the same position.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> stored;
        std::vector<std::pair<const char*, Names>> heard;  // key -> actions
        std::vector<std::string> refused;                  // the keys stored as 0 again
    };
    // A slot can't be judged against the shipped layout alone. In the swap, Back may hold W (23)
    // because Up has moved to X (24). In the last case Up wants SPACE (41), a fixed pause key, and
    // falls back to W; that takes W from Back, which then falls back to S.
    const Case cases[] = {
        {"pause on W, hop up's letter",
         {{"Bind_Key_PauseDialogue", 23}},
         {{"w", {"Jump_Forward"}}, {"p", {"PauseDialogue"}}},
         {"Bind_Key_PauseDialogue"}},
        {"hop left on space, a fixed pause key",
         {{"Bind_Key_Jump_Left", 41}},
         {{"space", {"PauseDialogue"}}, {"a", {"Jump_Left"}}},
         {"Bind_Key_Jump_Left"}},
        {"hop down on the right arrow, hop up on A",
         {{"Bind_Key_Jump_Back", 40}, {"Bind_Key_Jump_Forward", 1}},
         {{"rightArrow", {"Jump_Right"}}, {"a", {"Jump_Left"}}, {"w", {"Jump_Forward"}}},
         {"Bind_Key_Jump_Forward", "Bind_Key_Jump_Back"}},  // lines in action order
        {"a swap made in the panel holds, whatever the order",
         {{"Bind_Key_Jump_Back", 23}, {"Bind_Key_Jump_Forward", 24}},
         {{"w", {"Jump_Back"}}, {"x", {"Jump_Forward"}}, {"s", {}}},
         {}},
        {"two slots on one key: the first keeps it",
         {{"Bind_Key_Jump_Forward", 24}, {"Bind_Key_Jump_Right", 24}},
         {{"x", {"Jump_Forward"}}, {"d", {"Jump_Right"}}},
         {"Bind_Key_Jump_Right"}},
        {"a slot sent back to its letter takes it from the slot that chose it",
         {{"Bind_Key_Jump_Forward", 41}, {"Bind_Key_Jump_Back", 23}},
         {{"w", {"Jump_Forward"}}, {"s", {"Jump_Back"}}, {"space", {"PauseDialogue"}}},
         {"Bind_Key_Jump_Forward", "Bind_Key_Jump_Back"}},
    };
    // Codes accepted in one case would otherwise still be stored, and could conflict, in the next.
    auto clearSlots = [this] {
        for (int i = 0; i < lilyhop::kHopActionCount; ++i)
            for (bool pad : {false, true})
                prefs.setInt(lilyhop::bindingPrefKey(static_cast<HopAction>(i), pad), 0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.bindingOverrides().clear();
        clearSlots();
        for (const auto& [key, code] : c.stored) prefs.setInt(key, code);
        std::vector<std::string> lines;
        // The listener writes into lines by reference, so it has to be removed before lines goes
        // out of scope at the end of the iteration.
        const int id = engine::addLogListener([&](std::string_view l) { lines.emplace_back(l); });
        engine::setLogToStderr(false);
        lilyhop::applyStoredBindings(session);
        engine::setLogToStderr(true);
        engine::removeLogListener(id);

        // This must be fatal, because the loop below indexes lines by the positions in refused.
        ASSERT_EQ(lines.size(), c.refused.size());
        for (std::size_t i = 0; i < c.refused.size(); ++i)
            EXPECT_NE(lines[i].find(c.refused[i]), std::string::npos) << lines[i];
        // A refused slot must be rewritten as 0, while an accepted one keeps exactly the code it
        // was given.
        for (const auto& [key, code] : c.stored) {
            const bool refused =
                std::find(c.refused.begin(), c.refused.end(), key) != c.refused.end();
            EXPECT_EQ(prefs.getInt(key), refused ? 0 : code) << key;
        }
        for (const auto& [key, names] : c.heard) EXPECT_EQ(heard(key), names) << key;
    }

    // The log line says what was refused and what holds instead.
    clearSlots();
    session.bindingOverrides().clear();
    prefs.setInt("Bind_Pad_Jump_Left", lilyhop::controlCode("dpad/up", true));
    std::string line;
    // Each line overwrites the one before, so the comparison below sees the last line logged.
    const int id = engine::addLogListener([&](std::string_view l) { line = l; });
    engine::setLogToStderr(false);
    lilyhop::applyStoredBindings(session);
    engine::setLogToStderr(true);
    engine::removeLogListener(id);
    EXPECT_EQ(line,
              "lilyhop: preferences: Bind_Pad_Jump_Left = 1 (D-PAD UP) is taken by HOP UP; HOP "
              "LEFT keeps D-PAD LEFT");
    EXPECT_EQ(lilyhop::boundControl(session, HopAction::Left, true), "dpad/left");
}
