// Loading the shipped sounds and music on many threads gives the clips that
// making them one at a time gives: sounds sample for sample, music (added up
// from pieces in another order) within rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/sound/music.h"
#include "engine/sound/sound_library.h"
#include "engine/sound/synth.h"

namespace engine {
namespace {

const std::string kAssets = LILYHOP_ASSET_DIR;

recipe::Json readJson(const std::string& file) {
    std::ifstream in(file);
    return recipe::Json::parse(in);
}

TEST(ThreadedSynthesis, MatchesOneAtATime) {
    SoundLibrary library;
    library.loadFolders(kAssets + "/sounds", kAssets + "/music");
    int sounds = 0;
    for (const char* file : {"frog", "hazards", "interface", "rewards"}) {
        std::string path = kAssets + "/sounds/" + file + ".json";
        for (const auto& [name, recipe] : parseSoundFile(readJson(path), path)) {
            const AudioClip* threaded = library.find(name);
            ASSERT_NE(threaded, nullptr) << name;
            EXPECT_EQ(threaded->samples, synthesizeClip(name, recipe).samples) << name;
            ++sounds;
        }
    }
    EXPECT_GT(sounds, 20);
    for (const char* track : {"menu_theme", "stage_theme"}) {
        std::string path = kAssets + "/music/" + track + ".json";
        AudioClip alone = renderMusicClip(track, parseMusicFile(readJson(path), path));
        const AudioClip* threaded = library.find(track);
        ASSERT_NE(threaded, nullptr) << track;
        ASSERT_EQ(threaded->samples.size(), alone.samples.size()) << track;
        EXPECT_EQ(threaded->loops, alone.loops);
        double worst = 0;
        for (std::size_t i = 0; i < alone.samples.size(); ++i)
            worst = std::max(worst, double(std::fabs(threaded->samples[i] - alone.samples[i])));
        EXPECT_LT(worst, 1e-5) << track;
    }
}

}  // namespace
}  // namespace engine
