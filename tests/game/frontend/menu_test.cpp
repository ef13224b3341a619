// The menu fixture (tests/fixtures/game/frontend/scenes/Menu.json): the
// carousel, the stage locks, the selection sound, focus and the back key.
#include <gtest/gtest.h>

#include <vector>

#include "engine/components/button.h"
#include "engine/components/text.h"
#include "engine/runtime/app_control.h"
#include "frontend_test_kit.h"
#include "game/arcade/shared_state.h"
#include "game/frontend/BestScoreText.h"
#include "game/frontend/QuitPrompt.h"

namespace {

using frontend_test::FrontendWorld;

// Drives the menu fixture through clicks, keys, pad buttons and pointer presses, lets time run,
// and reads back panel positions, the selected button and the number of sound copies. Panels lie 9
// units apart and the one in view is at x 0, so expectLayout tells which panel is showing. Stored
// values a case needs are written before the objects that show them run their first frame.
class MenuTest : public FrontendWorld {
  protected:
    void click(const char* path) { at(path)->getComponent<engine::Button>()->click(); }
    void expectLayout(float first, float modes, float stages) {
        EXPECT_FLOAT_EQ(x("Canvas/First"), first);
        EXPECT_FLOAT_EQ(x("Canvas/Modes"), modes);
        EXPECT_FLOAT_EQ(x("Canvas/Stages"), stages);
    }
};

TEST_F(MenuTest, StatThenModBackWithinTheMoveEndsOnTheFirstPanel) {
    enter("Menu");
    click("Canvas/First/Start");
    // A move waits 0.2 s and then slides for 0.5 s, so at 0.4 s the panels are about 0.2 s into
    // the slide when Back is clicked.
    run(0.4);  // the panels are on their way
    EXPECT_LT(x("Canvas/Modes"), 9.0f);
    click("Canvas/Modes/Back");
    run(1.0);
    expectLayout(0, 9, 18);
    // One whoosh for each move, the interrupted one included.
    EXPECT_EQ(copies("Whoosh"), 2);
    EXPECT_EQ(selectedName(), "Start");  // the first panel focused again
}

TEST_F(MenuTest, EachMoveTakesPointSevenSecondsWithTheWhooshAsItStarts) {
    enter("Menu");
    click("Canvas/First/Start");
    // The steps bracket the two moments: 0.19 s is just before the wait ends, 0.21 s just after,
    // and 0.71 s just past the whole 0.7 s.
    run(0.19);
    expectLayout(0, 9, 18);
    EXPECT_EQ(copies("Whoosh"), 0);
    run(0.02);
    EXPECT_EQ(copies("Whoosh"), 1);
    run(0.5);
    expectLayout(-9, 0, 9);
    EXPECT_EQ(selectedName(), "Stages");  // the mode panel's default button
}

TEST_F(MenuTest, StageSelectBackBringsModesBackAndTheFirstPanelStaysOff) {
    enter("Menu");
    click("Canvas/First/Start");
    run(0.8);
    click("Canvas/Modes/Stages");
    run(0.8);
    // The first panel and the modes now share x -9, so Back has to bring in the modes alone; the
    // first panel must not come along.
    expectLayout(-9, -9, 0);
    click("Canvas/Stages/Back");
    run(0.8);
    expectLayout(-9, 0, 9);
}

TEST_F(MenuTest, RepeatedPressesEndInTheSameLayout) {
    enter("Menu");
    // The presses fall at about 0, 0.1 and 0.2 s, before the first move is over. If each one
    // shifted the panels by its own 9 units, they would end beyond -9, 0 and 9.
    for (int i = 0; i < 3; ++i) {
        click("Canvas/First/Start");
        run(0.1);
    }
    run(1);
    expectLayout(-9, 0, 9);
}

// Opens the stage panel with the keyboard.
class StageLockTest : public MenuTest {
  protected:
    // Each 0.8 s wait outlasts the 0.7 s move, so the next key meets a panel at rest with its
    // default button selected. The ASSERT leaves only this helper: after a failure here the
    // calling test still carries on.
    void openStages() {
        enter("Menu");
        tap("enter");  // Start
        run(0.8);
        tap("enter");  // Stages
        run(0.8);
        ASSERT_EQ(selectedName(), "Stage1");
    }
    engine::Button* stage2() const {
        return at("Canvas/Stages/Stage2")->getComponent<engine::Button>();
    }
};

TEST_F(StageLockTest, FreshPrefsCoverTheLockedStageAgainstEveryInput) {
    openStages();
    EXPECT_TRUE(at("Canvas/Stages/Stage2/Cover")->activeSelf());
    EXPECT_FALSE(stage2()->interactable);
    tap("downArrow");  // skips the locked stage to the back button
    EXPECT_EQ(selectedName(), "Back");
    // Arrow keys skip the locked stage, so it is selected directly to give enter and the pad
    // button a chance to press it.
    engine::UiSelection::select(world, at("Canvas/Stages/Stage2"));
    tap("enter");
    padTap("buttonSouth");
    stage2()->click();
    engine::UiSelection::pointerPress(world, at("Canvas/Stages/Stage2")->position().xy());
    // An unlocked stage loads within 0.4 s of the press, so 2 s leaves ample time for a wrong load
    // to show.
    run(2);
    EXPECT_EQ(world.sceneName(), "Menu");
}

TEST_F(StageLockTest, UnlockedStageOpensAndLoadsByKeyboard) {
    // Stored before openStages enters the scene, so the menu finds the value when it sets up the
    // cover and the button.
    prefs.setInt("Survival_Stage2", 1);
    openStages();
    EXPECT_FALSE(at("Canvas/Stages/Stage2/Cover")->activeSelf());
    tap("downArrow");
    EXPECT_EQ(selectedName(), "Stage2");
    tap("enter");
    // The two waits bracket the load: still on the menu after 0.3 s, in the stage by 0.4 s.
    run(0.3);
    EXPECT_EQ(world.sceneName(), "Menu");
    run(0.1);
    EXPECT_EQ(world.sceneName(), "Survival_Stage2");
}

// A stored value other than 0 or 1 is a bad one: the stage stays locked
// against every input, as on a fresh install.
TEST_F(StageLockTest, OtherStoredValuesKeepTheStageLockedForEveryInput) {
    // openStages enters the menu anew on each pass, so every value is tried on a freshly loaded
    // scene.
    for (int bad : {7, 2, -1}) {
        prefs.setInt("Survival_Stage2", bad);
        openStages();
        EXPECT_TRUE(at("Canvas/Stages/Stage2/Cover")->activeSelf()) << bad;
        EXPECT_FALSE(stage2()->interactable) << bad;
        engine::UiSelection::select(world, at("Canvas/Stages/Stage2"));
        tap("enter");
        engine::UiSelection::pointerPress(world, at("Canvas/Stages/Stage2")->position().xy());
        run(2);
        EXPECT_EQ(world.sceneName(), "Menu") << bad;
    }
}

TEST_F(MenuTest, FirstSelectionIsSilentAndLaterOnesTick) {
    enter("Menu");
    EXPECT_EQ(selectedName(), "Start");
    EXPECT_EQ(copies("Tick"), 0);
    run(0.2);
    tap("downArrow");
    EXPECT_EQ(selectedName(), "Quit");
    EXPECT_EQ(copies("Tick"), 1);
    world.session().record<lilyhop::AppManagerRecord>().isPlaying =
        true;  // a dialog over a stage stays quiet
    tap("upArrow");
    world.session().record<lilyhop::AppManagerRecord>().isPlaying = false;
    // Still the one tick from the downArrow move: the upArrow pressed while isPlaying was set
    // added none.
    EXPECT_EQ(copies("Tick"), 1);
}

TEST_F(MenuTest, EscapeAndTheEastButtonGoBackOnePanel) {
    enter("Menu");
    tap("enter");
    run(0.8);
    tap("escape");
    run(0.8);
    expectLayout(0, 9, 18);
    tap("enter");
    run(0.8);
    tap("enter");
    run(0.8);
    // Starts two panels deep, so going back one panel shows the modes at 0 and not the first
    // panel.
    padTap("buttonEast");
    run(0.8);
    expectLayout(-9, 0, 9);
}

TEST_F(MenuTest, EscapeOnTheFirstPanelAsksToQuitAndAgainStays) {
    enter("Menu");
    tap("escape");
    EXPECT_TRUE(at("Canvas/Ask")->activeSelf());
    EXPECT_FALSE(at("Canvas/First")->activeSelf());
    world.frame(frontend_test::kFrame);
    EXPECT_EQ(selectedName(), "No");  // the safe answer first
    tap("escape");
    EXPECT_FALSE(at("Canvas/Ask")->activeSelf());
    world.frame(frontend_test::kFrame);
    EXPECT_EQ(selectedName(), "Start");
    EXPECT_FALSE(engine::quitRequested(world.session()));

    // The first round ended by staying; this one asks again and answers Yes, which alone may raise
    // the quit request.
    tap("escape");
    world.frame(frontend_test::kFrame);
    tap("leftArrow");
    EXPECT_EQ(selectedName(), "Yes");
    tap("enter");
    EXPECT_TRUE(engine::quitRequested(world.session()));
}

TEST_F(MenuTest, EscapeDuringASlideDoesNothing) {
    enter("Menu");
    click("Canvas/First/Start");
    run(0.1);  // still waiting to move: not at rest
    tap("escape");
    run(1);
    // The escape is dropped, not kept for later: the question stays closed and the slide still
    // runs to its end.
    EXPECT_FALSE(at("Canvas/Ask")->activeSelf());
    expectLayout(-9, 0, 9);
}

TEST_F(MenuTest, BestScoresShowAsTheStageDisplaysDo) {
    prefs.setInt("TopScore", 42);
    prefs.setInt("BstScre", 7);
    // Padded scores fill five digits, so 42 shows as 00042. TopScore_Retro is never stored here
    // and shows zeros, and 7 stays as it is without padding.
    const struct {
        const char* key;
        bool padded;
        const char* shown;
    } table[] = {
        {"TopScore", true, "00042"}, {"TopScore_Retro", true, "00000"}, {"BstScre", false, "7"}};
    std::vector<engine::Text*> texts;
    for (const auto& row : table) {
        engine::SceneObject* o = world.createObject(row.key);
        texts.push_back(o->addComponent<engine::Text>());
        auto* best = o->addComponent<lilyhop::BestScoreText>();
        best->prefKey = row.key;
        best->padded = row.padded;
    }
    // One frame is enough for all three texts to be filled in.
    world.frame(frontend_test::kFrame);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i]->text, table[i].shown) << table[i].key;
}

}  // namespace
