// The shipped title, menu and first stage with the two music switches set
// apart: the menu music keeps to "MusicStatus", the title and stage music to
// "Mus_Status", and each scene ends the other family's track.
#include <gtest/gtest.h>

#include "engine/components/audio_source.h"
#include "engine/components/button.h"
#include "engine/components/slider.h"
#include "engine/physics/register_physics.h"
#include "engine/runtime/game_assets.h"
#include "frontend_test_kit.h"

namespace {

class ShippedMusicTest : public frontend_test::ShippedWorld {
  protected:
    // The volume of the family's music object; -1 when there is none.
    float volume(const char* tag) const {
        engine::SceneObject* music = world.findWithTag(tag);
        auto* source = music ? music->getComponent<engine::AudioSource>() : nullptr;
        return source ? source->volume : -1;
    }
};

TEST_F(ShippedMusicTest, MenuMusicMutedWhileTitleAndStageMusicPlay) {
    prefs.setInt("MusicStatus", 1);
    prefs.setInt("Mus_Status", 0);
    enter("Title");
    EXPECT_FLOAT_EQ(volume("GameMusic"), 0.47f);
    EXPECT_EQ(volume("Music"), -1);
    enter("Steam_MainMenu");
    EXPECT_FLOAT_EQ(volume("Music"), 0);  // there, but muted
    EXPECT_EQ(volume("GameMusic"), -1);   // the title's track has ended
    enter("Arcade_Stage1");
    EXPECT_EQ(volume("Music"), -1);  // the start banner ends the menu track
    EXPECT_GT(volume("GameMusic"), 0);
    EXPECT_EQ(prefs.getInt("MusicStatus"), 1);
    EXPECT_EQ(prefs.getInt("Mus_Status"), 0);
}

TEST_F(ShippedMusicTest, FreshPrefsPlayTheMenuMusicAndTheSliderShowsOn) {
    enter("Steam_MainMenu");
    EXPECT_FLOAT_EQ(volume("Music"), 0.47f);
    auto* slider = world.findByPath("Canvas/First/Music")->getComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // The switch works through its button, as Enter or a click press it.
    world.findByPath("Canvas/First/Music")->getComponent<engine::Button>()->click();
    EXPECT_FLOAT_EQ(volume("Music"), 0);
    EXPECT_EQ(prefs.getInt("MusicStatus"), 1);
    EXPECT_EQ(prefs.getInt("Mus_Status"), 0);
}

}  // namespace
