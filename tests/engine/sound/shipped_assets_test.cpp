// Every sound and music file the game ships loads, and each clip is sane to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/sound/sound_library.h"

namespace engine {
namespace {

// Loads the library once for the whole suite. The tests share it, so they must only read it, or
// their order would begin to matter. LILYHOP_ASSET_DIR has to be defined by the build.
class ShippedAssets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        library_ = new SoundLibrary;
        library_->loadSoundFolder(std::string(LILYHOP_ASSET_DIR) + "/sounds");
        library_->loadMusicFolder(std::string(LILYHOP_ASSET_DIR) + "/music");
    }
    static void TearDownTestSuite() {
        delete library_;
        library_ = nullptr;
    }
    static SoundLibrary* library_;
};
SoundLibrary* ShippedAssets::library_ = nullptr;

TEST_F(ShippedAssets, TheGameFindsEverySoundItPlays) {
    // This list is kept by hand: a name the game starts to use is checked only once it is added
    // here. EXPECT lets one run report all missing names.
    for (const char* name :
         {"hop",        "thud",        "death0",  "death1",    "death2",     "ditty0",
          "ditty1",     "ditty2",      "ditty3",  "bonus",     "fly",        "tick",
          "time_add",   "countdown",   "button",  "splash",    "crash",      "extra_life",
          "menu_theme", "stage_theme", "siren",   "croc_snap", "snake_hiss", "tank_move",
          "tank_fire",  "shell_hit",   "ufo_hum", "ufo_zap",   "fly_buzz",   "points_launch",
          "dino_hop",   "key_pickup"})
        EXPECT_NE(library_->find(name), nullptr) << name;
}

TEST_F(ShippedAssets, ClipsAreAudibleModerateAndEndQuietly) {
    // Goes through whatever was loaded, so clips added to the asset folders are covered without a
    // change here.
    for (const std::string& name : library_->names()) {
        const AudioClip& clip = *library_->find(name);
        // front() and back() below are undefined on an empty vector, so the test has to stop here.
        ASSERT_FALSE(clip.samples.empty()) << name;
        float peak = 0.0f;
        for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LT(peak, 0.9f) << name << " is too loud";
        // Ends at silence, so neither a stop nor a loop clicks.
        EXPECT_LT(std::fabs(clip.samples.back()), 1e-3f) << name;
        // The start may be louder than the end, 0.05 against 0.001, which leaves room for a sharp
        // attack.
        EXPECT_LT(std::fabs(clip.samples.front()), 0.05f) << name;
    }
}

TEST_F(ShippedAssets, MusicLoopsAndSoundsAreShort) {
    for (const char* name : {"menu_theme", "stage_theme"}) {
        const AudioClip* clip = library_->find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->loops) << name;
        EXPECT_GT(clip->seconds(), 20.0) << name;
    }
    EXPECT_TRUE(library_->find("countdown")->loops);
    for (const char* name : {"hop", "button", "tick", "fly"})
        EXPECT_LT(library_->find(name)->seconds(), 0.35) << name;
}

}  // namespace
}  // namespace engine
