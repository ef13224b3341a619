// The scene-loading button: the load once the press pulse is over (0.35 s), the music level set
// with it, the press pulse and sound, and a button without a scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "frontend_test_kit.h"
#include "game/frontend/LoadScreen.h"
#include "tests/support/run_frames.h"
#include "tests/support/template_kit.h"

using lilyhop::LoadScreen;

namespace {

class LoadScreenTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 600;

    LoadScreenTest() {
        // The loader just notes the requested name, so no scene data is needed and the button's
        // world stays in place to be examined after the load.
        world.setSceneLoader(
            [this](engine::World&, const std::string& name) { loaded.push_back(name); });
        button = world.createObject("PlayButton")->addComponent<LoadScreen>();
        button->sceneName = "Survival_Stage2";
    }

    void runFor(float seconds) { test_support::runFor(world, seconds, kDt); }
    int soundsPlayed() const { return test_support::countNamed(world, "SFX_Press"); }

    engine::Blueprint soundBlueprint = frontend_test::markerTemplate("SFX_Press");
    std::vector<std::string> loaded;
    engine::World world;
    LoadScreen* button = nullptr;
};

TEST_F(LoadScreenTest, LoadsAfterTheDelayAndSetsTheCarriedMusicLevel) {
    engine::SceneObject* musicObject = world.createObject("Music");
    musicObject->setTag("GameMusic");
    auto* music = musicObject->addComponent<engine::AudioSource>();
    music->setPitch(0.9f);  // as a survival game over leaves it
    music->setVolume(0.5f);

    button->loadScene();
    runFor(0.32f);  // the pulse (0.31 s) is seen whole
    EXPECT_TRUE(loaded.empty());
    EXPECT_FLOAT_EQ(music->pitch, 0.9f);
    runFor(0.05f);  // and the scene changes right after it
    EXPECT_EQ(loaded, std::vector<std::string>{"Survival_Stage2"});
    EXPECT_FLOAT_EQ(music->pitch, 1.0f);
    EXPECT_FLOAT_EQ(music->volume, 0.3f);
}

TEST_F(LoadScreenTest, ButtonWithoutSoundOrMusicStillPulsesAndLoads) {
    button->loadScene();
    runFor(0.1f);
    const float pressed = button->object().localScale().x;
    EXPECT_LT(pressed, 0.85f);  // shrinking towards 0.8
    EXPECT_GT(pressed, 0.8f - 1e-4f);
    runFor(0.3f);
    EXPECT_GT(button->object().localScale().x, pressed);  // grown back by 1.2
    EXPECT_FLOAT_EQ(button->object().localScale().x, button->object().localScale().y);
    EXPECT_EQ(soundsPlayed(), 0);
    runFor(1.0f);
    EXPECT_EQ(loaded, std::vector<std::string>{"Survival_Stage2"});
}

// Two presses without a frame between them must give two sound copies. The 2 s wait outlasts the
// load delay, so a load with an empty name would have been recorded by then.
TEST_F(LoadScreenTest, PressSoundPlaysOnEveryPressAndEmptySceneNameLoadsNothing) {
    button->SFX_PressedButton = engine::TemplateRef{"SFX_Press", &soundBlueprint};
    button->sceneName.clear();
    button->loadScene();
    button->loadScene();
    EXPECT_EQ(soundsPlayed(), 2);
    runFor(2);
    EXPECT_TRUE(loaded.empty());
}

}  // namespace
