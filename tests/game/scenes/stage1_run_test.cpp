// The first arcade stage played headless through the real executable: what
// its dumps and traces show after scripted input.
#include <gtest/gtest.h>

#include "stage_run.h"

using stage_run::count;
using stage_run::object;
using stage_run::play;
using stage_run::StageRun;

TEST(Stage1Run, ForwardHopScoresOnceAndTheGateDropsAQuickSecondPress) {
    // The frog lands at 2 s and may hop from 3 s; the second press comes 0.1 s
    // after the first, inside the 0.2 s gate, and is lost.
    StageRun r = play("Arcade_Stage1", 3.6, "3.2 key w\n3.3 key d\n", "hop");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.dump["state"]["UI_TextManager"]["presentScore"], 1);
    EXPECT_EQ(count(r.out, "copy Text_1pt"), 1) << r.out;
    EXPECT_EQ(r.dump["state"]["AppManager"]["STATIC_firstStge"], true);
    EXPECT_EQ(r.dump["prefs"]["TopScore"], 1);  // the best rises with the score
}

TEST(Stage1Run, PauseStopsTheClockAndResumeRestartsIt) {
    StageRun r = play("Arcade_Stage1", 8, "4 key p\n6 click Canvas/PauseDialog/Resume\n", "pause");
    ASSERT_EQ(r.code, 0) << r.out;
    // Counting ran from 2 s to 4.3 s (the dialog stops time 0.3 s after opening)
    // and again from 6 s to 8 s: about 4.3 s gone of 60.
    float left = r.dump["state"]["StgTmeManager"]["tmr"];
    EXPECT_NEAR(left, 60 - 4.3, 0.1);
    EXPECT_EQ(r.dump["timeScale"], 1);
}

TEST(Stage1Run, TheClockTurnsRedAtTenSecondsAndTheTimeOutEndsTheGame) {
    StageRun red = play("Arcade_Stage1", 53, "", "red");
    ASSERT_EQ(red.code, 0) << red.out;
    ASSERT_NE(object(red.dump, "Canvas/Tme/Red"), nullptr);
    EXPECT_TRUE((*object(red.dump, "Canvas/Tme/Red"))["active"]);
    EXPECT_FALSE((*object(red.dump, "Canvas/Tme/White"))["active"]);

    StageRun out = play("Arcade_Stage1", 63, "", "timeout");
    ASSERT_EQ(out.code, 0) << out.out;
    EXPECT_TRUE((*object(out.dump, "Canvas/GameOver"))["active"]);
    EXPECT_EQ(out.dump["state"]["AppManager"]["isPlaying"], false);
    EXPECT_EQ(out.dump["state"]["AppManager"]["lfeCount"], 4);  // no life taken
    EXPECT_EQ(object(out.dump, "Canvas/Tme/Red/Countdown"),
              nullptr);  // the countdown sound is gone
}

TEST(Stage1Run, AGameOverStaysOverWhateverWasPending) {
    // Run over at 61.3 s; the clock runs out at 62 s while the spawn for the
    // next frog is due at 63.3 s. Nothing may follow the game over.
    StageRun r = play("Arcade_Stage1", 66, "59.9 key w\n64.5 key w\n64.8 key w\n", "stuck");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE((*object(r.dump, "Canvas/GameOver"))["active"]);
    EXPECT_EQ(r.dump["state"]["AppManager"]["isPlaying"], false);
    EXPECT_EQ(count(r.out, "copy Froggy"), 1) << r.out;
    EXPECT_EQ(r.dump["state"]["UI_TextManager"]["presentScore"], 1);
    EXPECT_EQ(r.dump["prefs"]["TopScore"], 1);
    EXPECT_EQ(r.dump["state"]["AppManager"]["lfeCount"], 3);

    // Leaving through the pause dialog before the first frog is due (2.2 s,
    // time stood still for 0.2 s): no frog comes in the 1.5 s wait.
    StageRun exit =
        play("Arcade_Stage1", 2.45, "0.5 key p\n1 click Canvas/PauseDialog/Exit\n", "exit");
    ASSERT_EQ(exit.code, 0) << exit.out;
    EXPECT_EQ(count(exit.out, "copy Froggy"), 0) << exit.out;
    EXPECT_EQ(exit.dump["state"]["AppManager"]["isPlaying"], false);
}

TEST(Stage1Run, HopKeysOnlyHopAndEveryPanelOpensOnItsDefaultButton) {
    struct Step {
        double at;  // run ends here
        const char* script;
        const char* selected;  // nullptr: nothing selected
        int score;
        double timeScale;
    } steps[] = {
        // An up hop, then Enter: no button pressed (no help panel, time runs).
        {3.8, "3.2 key upArrow\n3.6 key enter\n", nullptr, 1, 1},
        // A down hop, then Enter: no second hop.
        {4.2, "3.2 key upArrow\n3.6 key downArrow\n3.9 key enter\n", nullptr, 1, 1},
        // The pause button clicked: the dialog opens on Resume, and the arrows
        // move among its buttons without hopping.
        {5.0, "3.2 key upArrow\n4 click Canvas/Pause\n", "Canvas/PauseDialog/Resume", 1, 0},
        {5.0, "3.2 key upArrow\n4 click Canvas/Pause\n4.5 key downArrow\n",
         "Canvas/PauseDialog/Options", 1, 0},
        // Enter resumes; opened again it starts on Resume, though Down moved it before.
        {7.5,
         "4 click Canvas/Pause\n4.5 key downArrow\n4.7 click Canvas/PauseDialog/Resume\n"
         "6 key p\n6.5 key enter\n",
         nullptr, 0, 1},
        // The help button opens the controls panel on Continue; Enter closes it.
        {5.0, "4 click Canvas/Help\n4.5 key upArrow\n", "Canvas/ControlsPanel/Continue", 0, 0},
        {5.5, "4 click Canvas/Help\n4.5 key enter\n5.3 key upArrow\n", nullptr, 1, 1},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.script);
        StageRun r = play("Arcade_Stage1", s.at, s.script, "keys" + std::to_string(n++));
        ASSERT_EQ(r.code, 0) << r.out;
        if (s.selected) {
            EXPECT_EQ(r.dump["selected"], s.selected);
        } else {
            EXPECT_TRUE(r.dump["selected"].is_null()) << r.dump["selected"];
        }
        EXPECT_EQ(r.dump["state"]["UI_TextManager"]["presentScore"], s.score);
        EXPECT_EQ(r.dump["timeScale"], s.timeScale);
    }
}

TEST(Stage1Run, BackOpensThePauseDialogAndResumesFromIt) {
    // Opened at 4 s (time stops 0.3 s later), resumed at 5 s; P while open is ignored.
    const struct {
        const char* open;
        const char* resume;
    } backs[] = {
        {"key escape", "key escape"},
        {"key acBack", "key acBack"},
        {"button start", "button select"},
        {"gamepad xbox start", "gamepad xbox select"},
        {"gamepad ps select", "gamepad ps start"},
    };
    int n = 0;
    for (const auto& b : backs) {
        SCOPED_TRACE(b.open);
        const std::string tag = "back" + std::to_string(n++);
        StageRun open =
            play("Arcade_Stage1", 4.6, std::string("4 ") + b.open + "\n4.5 key p\n", tag + "a");
        ASSERT_EQ(open.code, 0) << open.out;
        EXPECT_EQ(open.dump["timeScale"], 0);
        EXPECT_EQ(open.dump["selected"], "Canvas/PauseDialog/Resume");
        StageRun resumed =
            play("Arcade_Stage1", 6,
                 std::string("4 ") + b.open + "\n4.5 key p\n5 " + b.resume + "\n", tag + "b");
        ASSERT_EQ(resumed.code, 0) << resumed.out;
        EXPECT_EQ(resumed.dump["timeScale"], 1);
        EXPECT_TRUE(resumed.dump["selected"].is_null());
        // The clock ran from 2 s to the stop at 4.3 s and 1 s after the resume.
        float left = resumed.dump["state"]["StgTmeManager"]["tmr"];
        EXPECT_NEAR(left, 60 - 2.3 - 1, 0.1);
    }
    // Resumed while still opening: the time stop that was due is dropped.
    StageRun early = play("Arcade_Stage1", 5, "4 key escape\n4.1 key escape\n", "backearly");
    EXPECT_EQ(early.dump["timeScale"], 1);
    // On the game-over panel back takes the Main Menu button.
    StageRun over = play("Arcade_Stage1", 64.5, "62.5 key escape\n", "backover");
    EXPECT_EQ(over.dump["scene"], "Steam_MainMenu") << over.out;
}

TEST(Stage1Run, ALaterStageNamedOnTheCommandLineStartsAFreshRun) {
    StageRun r = play("Arcade_Stage3", 3.0, "", "direct");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.dump["state"]["AppManager"]["lfeCount"], 4);
    EXPECT_EQ(r.dump["state"]["AppManager"]["isPlaying"], true);
    EXPECT_EQ(r.dump["state"]["AppManager"]["STATIC_firstStge"],
              false);  // the manager's rules stand
    EXPECT_FALSE((*object(r.dump, "Canvas/GameOver"))["active"]);
    EXPECT_EQ(count(r.out, "copy Froggy"), 1);
}

TEST(Stage1Run, GoingToTheBackgroundPausesTheGame) {
    // The frog is in play from 2 s; the system sends the game away at 3 s and
    // back at 3.5 s: the pause dialog is open, on Resume, and time stands.
    StageRun r = play("Arcade_Stage1", 4.0, "3 app background\n3.5 app foreground\n3.7 key w\n",
                      "background");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.dump["timeScale"], 0);
    EXPECT_EQ(r.dump["selected"], "Canvas/PauseDialog/Resume");
    EXPECT_EQ(r.dump["state"]["UI_TextManager"]["presentScore"], 0);  // the hop key did not hop
}
