// The controls panel: ControlsBtnMgr's animated open and close around a time
// stop, and ControlsBttn's instant open.
#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "engine/components/ui_selection.h"
#include "game/controls/ControlsBtnMgr.h"
#include "game/controls/ControlsBttn.h"

using lilyhop::ControlsBtnMgr;
using lilyhop::ControlsBttn;

namespace {

// The fixture keeps raw pointers to objects that `world` owns, so they are valid while the world
// lives and the objects have not been destroyed.
class ControlsPanelTest : public lilyhop_test::ControlsTest {
  protected:
    ControlsPanelTest() {
        panel = world.createObject("ControlsPanel");
        // The manager expects a closed panel to be inactive at zero scale; z stays 1 because the
        // tests follow x and y alone.
        panel->setLocalScale({0, 0, 1});
        panel->setActive(false);
        continueBttn = world.createObject("Continue", panel);  // the panel's own button
        controlsButton = world.createObject("ControlsButton");
        mgr = world.createObject("PanelManager")->addComponent<ControlsBtnMgr>();
        mgr->controlsBttn = panel;
        mgr->SFX_BtnPress = sound;
        mgr->continueBttn = continueBttn;
        mgr->controlsButton = controlsButton;
    }

    engine::SceneObject* panel;
    engine::SceneObject* continueBttn;
    engine::SceneObject* controlsButton;
    ControlsBtnMgr* mgr;
};

// The two presses come with no frame between them, so the first must block the second at once and
// not when the animation starts.
TEST_F(ControlsPanelTest, DoublePressOpensOnceAndTimeStopsWhenFullyOpen) {
    mgr->BttnAppear();
    mgr->BttnAppear();
    EXPECT_EQ(soundsPlayed(), 1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::UiSelection::selected(world), continueBttn);

    // The scale-in lasts 0.3 s, so at 0.15 s the panel is at half of 0.71 by 1.36, that is 0.355
    // by 0.68.
    runFor(0.15f);  // halfway through the linear scale-in, game still running
    EXPECT_NEAR(panel->localScale().x, 0.71f / 2, 0.01f);
    EXPECT_NEAR(panel->localScale().y, 1.36f / 2, 0.01f);
    // This reaches 0.29 s, just short of the end; the next 0.02 s passes 0.3 s, where time stops.
    runFor(0.14f);
    EXPECT_EQ(world.timeScale(), 1);
    runFor(0.02f);
    EXPECT_EQ(world.timeScale(), 0);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.71f);
    EXPECT_FLOAT_EQ(panel->localScale().y, 1.36f);

    mgr->BttnAppear();  // open: ignored
    EXPECT_EQ(soundsPlayed(), 1);
}

TEST_F(ControlsPanelTest, ClosingRestoresTimeBeforeTheScaleOutAndAllowsReopening) {
    mgr->BttnAppear();
    // The close is requested from the fully open state, with time already stopped. Time must run
    // again first, as a scale-out on stopped game time could not progress.
    runFor(0.31f);
    ASSERT_EQ(world.timeScale(), 0);

    mgr->BttnDisappear();
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.71f);  // the scale-out has not run yet
    // Back in play nothing is selected, so the arrows only hop.
    EXPECT_EQ(engine::UiSelection::selected(world), nullptr);
    EXPECT_EQ(engine::UiSelection::topPanel(world), nullptr);
    EXPECT_EQ(soundsPlayed(), 2);

    // The scale-out is quicker than the scale-in: 0.1 s is half of its 0.2 s, and the further 0.11
    // s below carries it past the end.
    runFor(0.1f);
    EXPECT_NEAR(panel->localScale().x, 0.71f / 2, 0.01f);
    mgr->BttnAppear();  // still closing: ignored
    EXPECT_EQ(soundsPlayed(), 2);
    runFor(0.11f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(mgr->cnPress);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0);

    mgr->BttnAppear();
    EXPECT_EQ(soundsPlayed(), 3);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(ControlsPanelTest, InstantOpenerShowsAndStopsTimeOnce) {
    auto* opener = world.createObject("Opener")->addComponent<ControlsBttn>();
    opener->BttnAppear();  // no panel set: nothing
    EXPECT_EQ(soundsPlayed(), 0);
    EXPECT_EQ(world.timeScale(), 1);

    opener->controlsBttn = panel;
    opener->SFX_BtnPress = sound;
    opener->BttnAppear();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(world.timeScale(), 0);
    EXPECT_EQ(soundsPlayed(), 1);
    // Time is restarted by hand while the panel stays shown, so a second press that stopped time
    // again would be noticed.
    world.setTimeScale(1);
    opener->BttnAppear();  // already shown
    EXPECT_EQ(soundsPlayed(), 1);
    EXPECT_EQ(world.timeScale(), 1);
}

}  // namespace
