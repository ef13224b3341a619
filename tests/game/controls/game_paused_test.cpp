// The pause dialog: opening from the pause controls, the time stop 0.301 s
// later, resume with its 1 s lockout, exit to the menu, the retro variant and
// the default selection.
#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "engine/components/button.h"
#include "engine/components/ui_selection.h"
#include "game/arcade/shared_state.h"
#include "game/controls/GamePaused.h"

using lilyhop::GamePaused;

namespace {

class GamePausedTest : public lilyhop_test::ControlsTest {
  protected:
    // Builds a closed dialog: the component sits on the panel it scales, which starts at zero in x
    // and y. The object stays active, because the component itself has to hear the pause controls.
    GamePaused* makeDialog(bool retro = false) {
        engine::SceneObject* panel = world.createObject("PauseDialog");
        panel->setLocalScale({0, 0, 1});
        auto* dialog = panel->addComponent<GamePaused>();
        dialog->SFX_ButtonPress = sound;
        dialog->isRetro = retro;
        return dialog;
    }
    static void expectScale(const GamePaused* d, float x, float y) {
        EXPECT_FLOAT_EQ(d->object().localScale().x, x);
        EXPECT_FLOAT_EQ(d->object().localScale().y, y);
    }
};

TEST_F(GamePausedTest, PauseControlsOpenTheDialogAndOtherPadStartDoesNot) {
    struct Case {
        const char* padFamily;  // nullptr = keyboard
        const char* control;
        bool opens;
    } cases[] = {
        {nullptr, "space", true},
        {nullptr, "p", true},
        {"DualShockGamepad", "start", true},
        {"XInputController", "start", false},
        {nullptr, "w", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Each case gets its own dialog, as one that has been opened would ignore the next press.
        GamePaused* dialog = makeDialog();
        if (c.padFamily) {
            world.input().gamepadAdded(3, c.padFamily);
            tapPad(3, c.control);
            world.input().gamepadRemoved(3);
        } else {
            tapKey(c.control);
        }
        // `cnPress` means that the dialog can still be opened: it is true while closed and turns
        // false as soon as an opening begins.
        EXPECT_EQ(dialog->cnPress, !c.opens);
        world.destroy(&dialog->object());
        // The time scale belongs to the world and outlives the dialog, so it is reset before the
        // next case.
        world.setTimeScale(1);
        world.frame(kDt);
    }

    GamePaused* disabled = makeDialog();
    disabled->setEnabled(false);
    tapKey("p");
    EXPECT_TRUE(disabled->cnPress);
    // The sound copies add up over the whole test: three cases opened a dialog, while the refused
    // controls and the disabled dialog added none.
    EXPECT_EQ(soundsPlayed(), 3);
}

TEST_F(GamePausedTest, SecondPauseDoesNothingAndOnlyResumeCloses) {
    GamePaused* dialog = makeDialog();
    tapKey("p");
    EXPECT_EQ(soundsPlayed(), 1);
    // The tap took two frames, about 0.003 s, so this ends near 0.293 s, before the stop at 0.301
    // s. The next 0.02 s crosses it.
    runFor(0.29f);
    EXPECT_EQ(world.timeScale(), 1);  // still opening, game running
    runFor(0.02f);
    EXPECT_EQ(world.timeScale(), 0);
    expectScale(dialog, 0.338f, 0.535f);

    tapKey("p");
    EXPECT_EQ(soundsPlayed(), 1);
    EXPECT_EQ(world.timeScale(), 0);
    expectScale(dialog, 0.338f, 0.535f);

    // `ExitNotPressed` is the resume action: time runs again within the call, and the panel then
    // shrinks over the following 0.2 s.
    dialog->ExitNotPressed();
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_EQ(soundsPlayed(), 2);
    runFor(0.21f);
    expectScale(dialog, 0, 0);
}

TEST_F(GamePausedTest, PauseWithinASecondOfResumingIsIgnored) {
    GamePaused* dialog = makeDialog();
    tapKey("p");
    runFor(0.31f);
    dialog->ExitNotPressed();
    // The press comes 0.9 s after resuming, inside the 1 s lockout. The 0.4 s run after it is
    // longer than the 0.301 s opening, so a wrongly accepted press would have stopped time by
    // then.
    runFor(0.9f);
    tapKey("p");
    runFor(0.4f);
    EXPECT_EQ(world.timeScale(), 1);
    expectScale(dialog, 0, 0);
    EXPECT_EQ(soundsPlayed(), 2);

    tapKey("p");  // 1.3 s after resuming
    EXPECT_EQ(soundsPlayed(), 3);
    runFor(0.31f);
    EXPECT_EQ(world.timeScale(), 0);
    expectScale(dialog, 0.338f, 0.535f);
}

TEST_F(GamePausedTest, RetroDialogOpensAndClosesAtOnceButTimeStopsLater) {
    GamePaused* dialog = makeDialog(/*retro=*/true);
    // The key is pressed by hand for one frame instead of tapped, so the full size is checked on
    // the very frame that sees the press.
    world.input().keyDown("space");
    world.frame(kDt);
    expectScale(dialog, 0.338f, 0.535f);
    world.input().keyUp("space");
    // With the first frame this reaches about 0.297 s, still short of 0.301 s; another 0.01 s
    // passes it. Retro mode skips the scaling but keeps the delay before time stops.
    runFor(0.295f);
    EXPECT_EQ(world.timeScale(), 1);
    runFor(0.01f);
    EXPECT_EQ(world.timeScale(), 0);

    dialog->ExitNotPressed();
    expectScale(dialog, 0, 0);
}

TEST_F(GamePausedTest, ExitRestoresTimeStopsPlayAndLoadsTheMenuLater) {
    GamePaused* dialog = makeDialog();
    tapKey("p");
    runFor(0.31f);
    ASSERT_EQ(world.timeScale(), 0);
    // Play state is set up as in a running stage, as otherwise the checks that exit clears it
    // would prove nothing.
    world.session().record<lilyhop::AppManagerRecord>().isPlaying = true;
    world.setPlaying(true);

    dialog->ExitPressed();
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_FALSE(world.session().record<lilyhop::AppManagerRecord>().isPlaying);
    EXPECT_FALSE(world.playing());  // the stage clock stops for the wait
    EXPECT_EQ(soundsPlayed(), 2);
    tapKey("p");  // leaving: the dialog does not open again
    EXPECT_EQ(soundsPlayed(), 2);
    // Including the tap this is about 1.453 s after exit, and the next step ends near 1.513 s, so
    // the menu load must fall between the two.
    runFor(1.45f);
    EXPECT_TRUE(loadedScenes.empty());
    runFor(0.06f);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"Steam_MainMenu"});
}

// Exit chosen before the time stop was due: time keeps running and the menu
// loads after the usual wait, with no second press.
TEST_F(GamePausedTest, ExitDuringTheOpeningDoesNotFreezeTheGame) {
    GamePaused* dialog = makeDialog();
    tapKey("p");
    runFor(0.1f);
    dialog->ExitPressed();
    // The stop scheduled by the opening is still pending when exit is chosen. It must not take
    // effect, or the wait for the menu would freeze with the game.
    runFor(0.5f);  // past the 0.301 s time stop
    EXPECT_EQ(world.timeScale(), 1);
    runFor(1.0f);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"Steam_MainMenu"});
}

TEST_F(GamePausedTest, EveryOpeningSelectsTheDefaultAndClosingClearsIt) {
    GamePaused* dialog = makeDialog();
    engine::SceneObject* resume = world.createObject("Resume");
    resume->setParent(&dialog->object());
    engine::SceneObject* other = world.createObject("Other");
    dialog->DefBttn = resume;
    runFor(0.1f);
    EXPECT_EQ(engine::UiSelection::selected(world), nullptr);  // closed: nothing selected in play

    // Two openings are needed to show that the default is selected each time and not just at the
    // first. The selection is moved elsewhere beforehand so that a leftover value cannot pass the
    // check.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        engine::UiSelection::select(world, other);  // e.g. moved by a pointer
        tapKey("p");
        EXPECT_EQ(engine::UiSelection::selected(world), resume);
        EXPECT_EQ(engine::UiSelection::topPanel(world), &dialog->object());
        runFor(0.31f);
        dialog->ExitNotPressed();
        EXPECT_EQ(engine::UiSelection::selected(world), nullptr);
        EXPECT_EQ(engine::UiSelection::topPanel(world), nullptr);
        // Outlasts the 1 s lockout after resuming; otherwise the second opening would be ignored.
        runFor(1.1f);
    }
}

TEST_F(GamePausedTest, DoesNotOpenOverAnotherPanel) {
    GamePaused* dialog = makeDialog();
    engine::SceneObject* gameOver = world.createObject("GameOver");
    engine::UiSelection::openPanel(world, gameOver, nullptr);
    tapKey("p");
    // The refused press leaves the dialog ready and silent and starts no lockout, so the tap right
    // after the other panel closes opens it.
    EXPECT_TRUE(dialog->cnPress);
    EXPECT_EQ(soundsPlayed(), 0);
    engine::UiSelection::closePanel(world, gameOver);
    tapKey("p");
    EXPECT_FALSE(dialog->cnPress);
}

TEST_F(GamePausedTest, ExitEndsTheArcadeGameUntilTheDialogGoes) {
    GamePaused* dialog = makeDialog();
    tapKey("p");
    runFor(0.31f);
    dialog->ExitPressed();
    EXPECT_TRUE(world.session().record<lilyhop::AppManagerRecord>().isGameOver);
    // The flag is kept in the session, which outlives the scene's objects. The dialog has to clear
    // it on its way out, or the next scene would start with the game already over.
    world.destroy(&dialog->object());  // unloaded with its scene
    world.frame(kDt);
    EXPECT_FALSE(world.session().record<lilyhop::AppManagerRecord>().isGameOver);
    EXPECT_FALSE(engine::UiSelection::back(world));  // its panel and its back listener went with it
}

TEST_F(GamePausedTest, BackOpensTheDialogAndBackPressesItsDefault) {
    GamePaused* dialog = makeDialog();
    auto* resume = world.createObject("Resume", &dialog->object())->addComponent<engine::Button>();
    resume->onClickTargets = {engine::ObjectRef(&dialog->object())};
    resume->onClickMethods = {"GamePaused.ExitNotPressed"};
    dialog->DefBttn = &resume->object();
    // Connects raw input to the back action, which "escape" triggers. The returned id is needed to
    // remove the listener at the end of the test.
    const int listener = engine::UiSelection::connectInput(world);
    tapKey("escape");
    EXPECT_FALSE(dialog->cnPress);
    runFor(0.31f);
    ASSERT_EQ(world.timeScale(), 0);
    tapKey("p");  // still ignored while open
    EXPECT_EQ(world.timeScale(), 0);
    // With the dialog on top, back clicks its default button, and that is bound to
    // `ExitNotPressed`. The same key therefore opens the dialog when closed and resumes when open.
    tapKey("escape");
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_EQ(engine::UiSelection::topPanel(world), nullptr);
    // Waiting past the 0.301 s opening time shows that the closing press did not also open the
    // dialog again.
    runFor(0.4f);
    EXPECT_EQ(world.timeScale(), 1);
    world.input().removeRawListener(listener);
}

}  // namespace
