// Track starters: when a scene's own track is copied, how loud and at what
// pitch it starts, and which scenes keep the track they were given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/audio/MusicManager.h"
#include "game/audio/StageMusic.h"
#include "music_test_kit.h"

using namespace music_test;

namespace {

TEST(MusicTrackTest, MenuTrackStartsAtTemplateVolumeThenTheSwitchSetsIt) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.enter("Menu");  // start steps at 1/256 s; the copy falls due at 0.0139 s
    EXPECT_EQ(mw.music("Music"), nullptr);
    mw.run(0.01);  // 0.0156 s: copied, switch not yet shown
    engine::SceneObject* track = mw.music("Music");
    ASSERT_NE(track, nullptr);
    EXPECT_FLOAT_EQ(mw.volume("Music"), 0.8f);
    EXPECT_TRUE(mw.source("Music")->isPlaying());
    EXPECT_EQ(mw.comp<lilyhop::MusicManager>("MenuMusic")->thisTrack.get(), track);
    mw.run(0.01);  // 0.0256 s: the switch has shown "music on"
    EXPECT_FLOAT_EQ(mw.volume("Music"), 0.47f);
    EXPECT_FLOAT_EQ(mw.slider()->value(), 1);
    EXPECT_EQ(prefs.table.getInt("MusicStatus"), 0);  // showing writes nothing
}

TEST(MusicTrackTest, StageTrackTakesThePitchOfTheSceneThatStartedIt) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle("Title");
    EXPECT_FLOAT_EQ(mw.source("GameMusic")->pitch, 1.1f);
    mw.settle("Stage");
    EXPECT_FLOAT_EQ(mw.source("GameMusic")->pitch, 0.9f);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0.47f);
}

// Volume right after the copy, before any switch has shown the state.
struct SilentStartCase {
    const char* scene;
    const char* tag;
    const char* key;
    int stored;
    float volume;
};

void PrintTo(const SilentStartCase& c, std::ostream* os) {
    *os << c.scene << " with " << c.key << "=" << c.stored;
}

class MusicSilentStart : public ::testing::TestWithParam<SilentStartCase> {};

TEST_P(MusicSilentStart, CopyStartsAtTheRightVolume) {
    const SilentStartCase& c = GetParam();
    ScopedPrefs prefs;
    prefs.table.setInt(c.key, c.stored);
    MusicWorld mw{prefs};
    mw.enter(c.scene);
    mw.run(0.012);
    EXPECT_FLOAT_EQ(mw.volume(c.tag), c.volume);
    EXPECT_TRUE(mw.source(c.tag)->isPlaying());  // silent, but running on
}

INSTANTIATE_TEST_SUITE_P(
    Starts, MusicSilentStart,
    ::testing::Values(SilentStartCase{"Menu", "Music", "MusicStatus", 0, 0.8f},
                      SilentStartCase{"Menu", "Music", "MusicStatus", 1, 0},
                      SilentStartCase{"Stage", "GameMusic", "Mus_Status", 0, 0.8f},
                      SilentStartCase{"Stage", "GameMusic", "Mus_Status", 1, 0},
                      // setVolumeZero silences even with the music switched on.
                      SilentStartCase{"StageQuiet", "GameMusic", "Mus_Status", 0, 0},
                      SilentStartCase{"StageQuiet", "GameMusic", "Mus_Status", 1, 0},
                      // The other family's key does not silence a track.
                      SilentStartCase{"Menu", "Music", "Mus_Status", 1, 0.8f},
                      SilentStartCase{"Stage", "GameMusic", "MusicStatus", 1, 0.8f}));

TEST(MusicTrackTest, SceneWithoutChangeFlagKeepsTheCarriedTrackWithoutRestart) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle("Title");
    engine::SceneObject* stage = mw.music("GameMusic");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(mw.mixer.activeVoices(), 1);

    mw.settle("Corridor");
    EXPECT_EQ(mw.music("GameMusic"), stage);
    EXPECT_EQ(mw.count("GameMusic"), 1u);
    EXPECT_EQ(mw.count("Music"), 0u);
    EXPECT_TRUE(mw.source("GameMusic")->isPlaying());
    // No voice was stopped and started again (a stopped voice would still be
    // fading, since nothing mixes here), and the carried pitch is untouched.
    EXPECT_EQ(mw.mixer.activeVoices(), 1);
    EXPECT_FLOAT_EQ(mw.source("GameMusic")->pitch, 1.1f);
    EXPECT_EQ(mw.comp<lilyhop::StageMusic>("KeepStageMusic")->thsMus.get(), stage);
}

TEST(MusicTrackTest, SceneWithoutChangeFlagStartsItsOwnTrackWhenNoneIsCarried) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle("Menu");
    mw.settle("Corridor");
    // The menu track is carried, the stage track is not: the scene starts
    // its stage track, which ends the menu track.
    EXPECT_EQ(mw.count("GameMusic"), 1u);
    EXPECT_EQ(mw.count("Music"), 0u);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0.8f);
}

TEST(MusicTrackTest, SceneWithChangeFlagReplacesTheTrackAndEndsTheOtherFamilys) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle("Title");
    engine::ObjectRef oldStage = mw.music("GameMusic");

    mw.enter("Stage");
    EXPECT_FALSE(oldStage);  // gone at the start step
    EXPECT_EQ(mw.music("GameMusic"), nullptr);
    mw.run(0.012);
    ASSERT_NE(mw.music("GameMusic"), nullptr);
    EXPECT_EQ(mw.count("GameMusic"), 1u);

    mw.settle("Menu");
    EXPECT_EQ(mw.count("GameMusic"), 0u);
    EXPECT_EQ(mw.count("Music"), 1u);
}

// A track started muted never sounds: its first mixed samples are silent.
TEST(MusicTrackTest, AMutedTrackIsSilentFromItsFirstSample) {
    for (const char* scene : {"Menu", "Stage"}) {
        ScopedPrefs prefs;
        prefs.table.setInt("MusicStatus", 1);
        prefs.table.setInt("Mus_Status", 1);
        MusicWorld mw{prefs};
        mw.enter(scene);
        mw.run(0.012);
        ASSERT_EQ(mw.mixer.activeVoices(), 1) << scene;
        float out[2 * 256] = {};
        mw.mixer.mix(out, 256);
        float loudest = 0;
        for (float v : out) loudest = std::max(loudest, std::fabs(v));
        EXPECT_EQ(loudest, 0) << scene;
    }
}

TEST(MusicTrackTest, StarterWithoutTemplateDropsTheOldTrackAndStartsNothing) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    engine::SceneObject* old = mw.world.createObject("OldTrack");
    old->setTag("Music");
    old->addComponent<engine::AudioSource>();
    auto* starter = mw.world.createObject("Starter")->addComponent<lilyhop::MusicManager>();
    starter->changeMusic = true;
    auto* stageStarter = mw.world.createObject("Starter2")->addComponent<lilyhop::StageMusic>();
    stageStarter->changTrack = true;
    mw.run(0.05);
    EXPECT_EQ(mw.count("Music"), 0u);
    EXPECT_EQ(mw.count("GameMusic"), 0u);
    EXPECT_FALSE(starter->thisTrack);
    EXPECT_FALSE(stageStarter->thsMus);
}

TEST(MusicTrackTest, CopyIsTaggedForItsFamilyEvenIfTheTemplateIsNot) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    auto* starter = mw.world.createObject("Starter")->addComponent<lilyhop::StageMusic>();
    starter->changTrack = true;
    // A menu-tagged template given to the stage starter still becomes stage music,
    // so the next stage's starter and the title switches find it.
    starter->plyWhMusic = {"MenuTrack", &mw.library.templ("MenuTrack")};
    mw.run(0.05);
    ASSERT_NE(starter->thsMus.get(), nullptr);
    EXPECT_EQ(starter->thsMus->tag(), "GameMusic");
    EXPECT_EQ(mw.count("Music"), 0u);
}

}  // namespace
