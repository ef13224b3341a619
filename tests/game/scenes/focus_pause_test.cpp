// Losing the window's focus in a stage opens the pause dialog at once with
// the game stopped; resuming works as from the pause key, and a stage whose
// dialog is already open stays as it is.
#include <gtest/gtest.h>

#include "engine/runtime/app_events.h"
#include "game/controls/GamePaused.h"
#include "shipped_stage.h"

namespace {

using namespace engine;

TEST(FocusPause, LosingFocusOpensThePauseDialog) {
    scenes_test::ShippedStage stage("Arcade_Stage1");
    World& world = stage.world;
    auto play = [&](double seconds) { stage.play(seconds); };
    play(1.0);
    SceneObject* dialog = world.findByPath("Canvas/PauseDialog");
    ASSERT_NE(dialog, nullptr);
    auto* paused = dialog->getComponent<lilyhop::GamePaused>();
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(world.timeScale(), 1.0f);

    raiseAppEvent(world.session(), AppEvent::FocusLost);
    EXPECT_EQ(world.timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(dialog->localScale().x, lilyhop::GamePaused::kOpenScaleX);
    EXPECT_FLOAT_EQ(dialog->localScale().y, lilyhop::GamePaused::kOpenScaleY);
    const double clock = world.time();
    play(0.5);
    EXPECT_EQ(world.time(), clock);  // stopped while away and after

    raiseAppEvent(world.session(), AppEvent::FocusLost);  // again while open: nothing changes
    raiseAppEvent(world.session(), AppEvent::FocusGained);
    EXPECT_EQ(world.timeScale(), 0.0f);

    paused->ExitNotPressed();  // the resume button
    EXPECT_EQ(world.timeScale(), 1.0f);
    play(0.5);
    EXPECT_GT(world.time(), clock);
}

}  // namespace
