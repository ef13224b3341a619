// The switch setting outlives scenes and runs of the game: a muted track
// stays muted in the next scene, a new track of the family starts muted, and
// a restart (a new world reading the same preferences file) finds it so.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/preferences.h"
#include "game/frontend/LoadScreen.h"
#include "music_test_kit.h"
#include "tests/support/temp_folder.h"

using namespace music_test;

namespace {

TEST(MusicCarryTest, TitleMusicMutedBySwitchStaysMutedThroughTheNextScenes) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle("Title");
    mw.slider()->setValue(0);
    ASSERT_EQ(prefs.table.getInt("Mus_Status"), 1);

    // A scene that keeps the track: still silent.
    mw.world.requestSceneLoad("Corridor");
    mw.run(0.3);
    ASSERT_EQ(mw.world.sceneName(), "Corridor");
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0);

    // A stage that starts its own track starts it silent, and its button shows "off".
    mw.world.requestSceneLoad("Stage");
    mw.world.frame(kFrame);  // the load
    mw.world.frame(kFrame);  // start steps
    mw.run(0.012);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0);
    mw.run(0.1);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0);
    EXPECT_TRUE(mw.world.findByPath("Canvas/MusicButton/Off")->activeSelf());
}

TEST(MusicCarryTest, MenuMusicMutedBySwitchStaysMutedThroughTheNextScenes) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle("Menu");
    mw.slider()->setValue(0);
    mw.settle("MenuHall");
    EXPECT_FLOAT_EQ(mw.volume("Music"), 0);
    mw.enter("Menu");
    mw.run(0.012);  // the new copy, before the switch shows anything
    EXPECT_FLOAT_EQ(mw.volume("Music"), 0);
    mw.run(0.1);
    EXPECT_FLOAT_EQ(mw.slider()->value(), 0);
    EXPECT_EQ(prefs.table.getInt("MusicStatus"), 1);
}

// Leaving a scene through a loading button lifts the carried music to 0.3; a
// scene that keeps the track honours a stored "off" at once (no restart),
// and with the music on it plays on at 0.3 until a switch shows the state.
TEST(MusicCarryTest, AKeptTrackHonoursTheStoredSwitchAfterALoadingButton) {
    for (int status : {1, 0}) {
        SCOPED_TRACE(status);
        ScopedPrefs prefs;
        prefs.table.setInt("Mus_Status", status);
        MusicWorld mw{prefs};
        mw.settle("Title");
        engine::ObjectRef track = mw.music("GameMusic");
        auto* loader = mw.world.createObject("Loader")->addComponent<lilyhop::LoadScreen>();
        loader->sceneName = "Corridor";
        loader->loadScene();
        mw.run(lilyhop::LoadScreen::kLoadDelay + 0.2);
        ASSERT_EQ(mw.world.sceneName(), "Corridor");
        EXPECT_EQ(mw.music("GameMusic"), track.get());
        EXPECT_FLOAT_EQ(mw.volume("GameMusic"), status == 1 ? 0 : 0.3f);

        mw.settle("Stage");
        EXPECT_FLOAT_EQ(mw.volume("GameMusic"), status == 1 ? 0 : 0.47f);
    }
}

// A preferences file of its own in the temporary folder, removed afterwards.
class MusicRestartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = test_support::testFolder() / "audio";
        std::filesystem::remove_all(folder);
        file = folder / "prefs.json";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // One run of the game: the table read from the file and a fresh world.
    struct Run {
        explicit Run(const std::filesystem::path& f) : prefs(f) {
            mw.world.session().setPreferences(&prefs);
        }
        engine::Preferences prefs;
        MusicWorld mw;
    };

    std::filesystem::path folder, file;
};

TEST_F(MusicRestartTest, SwitchSettingsSurviveARestartOfTheGame) {
    {
        Run first(file);
        first.mw.settle("Title");
        first.mw.slider()->setValue(0);  // title and stage music off
        first.mw.settle("Menu");
        EXPECT_FLOAT_EQ(first.mw.volume("Music"), 0.47f);  // menu music still on
    }
    {
        Run second(file);
        second.mw.enter("Stage");
        second.mw.run(0.012);
        EXPECT_FLOAT_EQ(second.mw.volume("GameMusic"), 0);
        second.mw.run(0.1);
        EXPECT_TRUE(second.mw.world.findByPath("Canvas/MusicButton/Off")->activeSelf());
        second.mw.settle("Menu");
        EXPECT_FLOAT_EQ(second.mw.volume("Music"), 0.47f);
        second.mw.slider()->setValue(0);  // now the menu music off as well
    }
    engine::Preferences onDisk(file);
    EXPECT_EQ(onDisk.getInt("Mus_Status"), 1);
    EXPECT_EQ(onDisk.getInt("MusicStatus"), 1);
}

}  // namespace
