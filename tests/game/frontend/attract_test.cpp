// The attract mode on the fixture title and menu: 20 s untouched start the
// demonstration, any input ends it, and the stored preferences are left as
// they were.
#include <gtest/gtest.h>

#include "engine/components/button.h"
#include "engine/services/local_board.h"
#include "frontend_test_kit.h"
#include "game/arcade/shared_state.h"
#include "game/frontend/AttractMode.h"
#include "game/frontend/attract_demo.h"

namespace {

using frontend_test::FrontendWorld;

class AttractTest : public FrontendWorld {
  protected:
    bool demoRunning() { return lilyhop::AttractDemo::running(world) != nullptr; }
    // Enters the title and waits out the idle time; the demo stage is loaded.
    void startDemo() {
        enter("Title");
        run(20.05);
        ASSERT_TRUE(demoRunning());
        ASSERT_EQ(world.sceneName(), "Survival_Stage1");
        ASSERT_NE(world.findByPath("Banner"), nullptr);
    }
};

TEST_F(AttractTest, TwentySecondsUntouchedStartTheDemoAndAKeyEndsIt) {
    prefs.setInt("TopScore", 120);
    enter("Title");
    run(19.9);
    EXPECT_FALSE(demoRunning());
    run(0.15);
    ASSERT_TRUE(demoRunning());
    EXPECT_EQ(world.sceneName(), "Survival_Stage1");
    // What the demonstration stores stays in its own table.
    world.session().preferences().setInt("TopScore", 999);
    run(1);
    tap("p");
    EXPECT_FALSE(demoRunning());
    EXPECT_EQ(world.sceneName(), "Title");
    EXPECT_EQ(world.findByPath("Banner"), nullptr);
    EXPECT_EQ(&world.session().preferences(), &prefs);
    EXPECT_EQ(prefs.getInt("TopScore"), 120);
    EXPECT_EQ(world.timeScale(), 1);
}

// No score reaches the player's board while the demonstration plays: the
// social platform is withdrawn until it ends.
TEST_F(AttractTest, TheDemoWithdrawsTheBoardUntilItEnds) {
    engine::LocalBoard board(world.session());  // in memory
    engine::setSocialPlatform(world.session(), &board);
    startDemo();
    EXPECT_EQ(engine::socialPlatform(world.session()), nullptr);
    tap("x");
    EXPECT_FALSE(demoRunning());
    EXPECT_EQ(engine::socialPlatform(world.session()), &board);
    engine::setSocialPlatform(world.session(), nullptr);
}

TEST_F(AttractTest, PadButtonsAndTouchesEndTheDemoToo) {
    startDemo();
    padTap("start");
    EXPECT_EQ(world.sceneName(), "Title");
    startDemo();
    engine::UiSelection::pointerPress(world, {3, 7});  // on nothing at all
    world.frame(frontend_test::kFrame);
    EXPECT_EQ(world.sceneName(), "Title");
}

TEST_F(AttractTest, InputKeepsTheTitleAwake) {
    enter("Title");
    run(15);
    tap("downArrow");
    run(15);
    engine::UiSelection::pointerPress(world, {0, 0});
    run(15);
    EXPECT_FALSE(demoRunning());
    run(5.1);
    EXPECT_TRUE(demoRunning());
}

TEST_F(AttractTest, OnTheMenuOnlyTheFirstPanelCounts) {
    enter("Menu");
    tap("enter");  // to the modes
    run(25);
    EXPECT_FALSE(demoRunning());
    tap("escape");  // back to the first panel; counting starts once it rests
    run(20.8);
    EXPECT_TRUE(demoRunning());
}

TEST_F(AttractTest, TheQuitQuestionKeepsTheMenuAwake) {
    enter("Menu");
    tap("escape");
    run(25);
    EXPECT_FALSE(demoRunning());
}

TEST_F(AttractTest, TheDemoEndsThreeSecondsAfterAGameOverOfEitherKind) {
    using lilyhop::AppManagerRecord;
    using lilyhop::StgTmeManagerRecord;
    const struct {
        int lives;
        float clock;
    } overs[] = {{0, 20}, {2, 0}};
    for (const auto& over : overs) {
        startDemo();
        world.session().record<lilyhop::AppManagerRecord>().isPlaying = false;
        world.session().record<lilyhop::AppManagerRecord>().lfeCount = over.lives;
        world.session().record<lilyhop::StgTmeManagerRecord>().tmr = over.clock;
        run(2.9);
        EXPECT_TRUE(demoRunning()) << over.lives;
        run(0.2);
        EXPECT_EQ(world.sceneName(), "Title") << over.lives;
    }
}

TEST_F(AttractTest, AStageClearDoesNotEndTheDemo) {
    startDemo();
    world.session().record<lilyhop::AppManagerRecord>().isPlaying = false;  // between stages
    world.session().record<lilyhop::AppManagerRecord>().lfeCount = 3;
    world.session().record<lilyhop::StgTmeManagerRecord>().tmr = 12;
    run(10);
    EXPECT_TRUE(demoRunning());
}

}  // namespace
