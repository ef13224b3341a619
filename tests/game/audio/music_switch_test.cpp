// Music switches: showing the stored setting at scene start, presses (and
// presses that come too early), unknown stored values, and the two families
// staying out of each other's way.
#include <gtest/gtest.h>

#include "engine/components/button.h"
#include "game/audio/MusicTitle.h"
#include "game/audio/MusicTitleBtn_Steam.h"
#include "music_test_kit.h"

using namespace music_test;

namespace {

// A slider switch scene and the family it belongs to.
struct SliderCase {
    const char* scene;
    const char* tag;
    const char* key;
    const char* otherKey;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SliderCase; failures then name the scene instead of dumping bytes.
void PrintTo(const SliderCase& c, std::ostream* os) {
    *os << c.scene;
}

class MusicSliderSwitch : public ::testing::TestWithParam<SliderCase> {};

TEST_P(MusicSliderSwitch, EachValueChangeFlipsTheStoredSettingAndTheVolume) {
    const SliderCase& c = GetParam();
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle(c.scene);
    ASSERT_FLOAT_EQ(mw.volume(c.tag), 0.47f);
    ASSERT_FLOAT_EQ(mw.slider()->value(), 1);

    mw.slider()->setValue(0);
    EXPECT_EQ(prefs.table.getInt(c.key), 1);
    EXPECT_FLOAT_EQ(mw.volume(c.tag), 0);
    mw.slider()->setValue(1);
    EXPECT_EQ(prefs.table.getInt(c.key), 0);
    EXPECT_FLOAT_EQ(mw.volume(c.tag), 0.47f);
    // The slider's value is not read: any change flips.
    mw.slider()->setValue(0.5f);
    EXPECT_EQ(prefs.table.getInt(c.key), 1);
    EXPECT_FLOAT_EQ(mw.volume(c.tag), 0);
    EXPECT_EQ(prefs.table.all().count(c.otherKey), 0u);
}

TEST_P(MusicSliderSwitch, ShowingStoredOffMovesTheSliderWithoutCountingAsAPress) {
    const SliderCase& c = GetParam();
    ScopedPrefs prefs;
    prefs.table.setInt(c.key, 1);
    MusicWorld mw{prefs};
    mw.settle(c.scene);  // at 0.02 s the slider goes 1 -> 0 and fires its event
    EXPECT_FLOAT_EQ(mw.slider()->value(), 0);
    EXPECT_FLOAT_EQ(mw.volume(c.tag), 0);
    EXPECT_EQ(prefs.table.getInt(c.key), 1);
}

TEST_P(MusicSliderSwitch, ChangeBeforeAcceptDelayDoesNothing) {
    const SliderCase& c = GetParam();
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.enter(c.scene);
    mw.run(0.09);  // about 0.094 s from the start step: shown, not yet accepting
    mw.slider()->setValue(0);
    EXPECT_EQ(prefs.table.getInt(c.key), 0);
    EXPECT_FLOAT_EQ(mw.volume(c.tag), 0.47f);
    mw.run(0.03);  // past 0.11 s
    mw.slider()->setValue(1);
    EXPECT_EQ(prefs.table.getInt(c.key), 1);
}

TEST_P(MusicSliderSwitch, UnknownStoredValueChangesNothing) {
    const SliderCase& c = GetParam();
    ScopedPrefs prefs;
    prefs.table.setInt(c.key, 2);
    MusicWorld mw{prefs};
    mw.settle(c.scene);
    EXPECT_FLOAT_EQ(mw.volume(c.tag), 0.8f);  // the template's volume
    EXPECT_FLOAT_EQ(mw.slider()->value(), 1);
    mw.slider()->setValue(0);
    EXPECT_EQ(prefs.table.getInt(c.key), 2);
    EXPECT_FLOAT_EQ(mw.volume(c.tag), 0.8f);
}

// Runs every test of the suite once per family, named after its scene. The names must be unique
// and free of spaces, as GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Families, MusicSliderSwitch,
    ::testing::Values(SliderCase{"Menu", "Music", "MusicStatus", "Mus_Status"},
                      SliderCase{"Title", "GameMusic", "Mus_Status", "MusicStatus"}),
    [](const ::testing::TestParamInfo<SliderCase>& p) { return std::string(p.param.scene); });

TEST(MusicSliderSwitchTest, SwitchWithoutMusicStillShowsAndStoresTheSetting) {
    ScopedPrefs prefs;
    prefs.table.setInt("Mus_Status", 1);
    MusicWorld mw{prefs};
    auto* sliderObject = mw.world.createObject("Slider");
    auto* slider = sliderObject->addComponent<engine::Slider>();
    auto* sw = mw.world.createObject("Switch")->addComponent<lilyhop::MusicTitle>();
    sw->thisSwi = slider;
    mw.run(0.12);
    EXPECT_FALSE(sw->thisMus);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    sw->switched();
    EXPECT_EQ(prefs.table.getInt("Mus_Status"), 0);
}

// The button switch of the Stage fixture: labels, press sound and timing.
class MusicButtonSwitch : public ::testing::Test {
  protected:
    // Reads the label's own active flag. The label has to exist, hidden or not, as the result of
    // the lookup is dereferenced.
    bool shown(const char* label) const {
        return mw.world.findByPath(std::string("Canvas/MusicButton/") + label)->activeSelf();
    }
    void press() { mw.comp<engine::Button>("Canvas/MusicButton")->click(); }
    std::size_t pressSounds() const { return mw.count("PressSound"); }

    ScopedPrefs prefs;
    MusicWorld mw{prefs};
};

TEST_F(MusicButtonSwitch, LabelsAreHiddenUntilTheStateIsShown) {
    mw.enter("Stage");
    EXPECT_FALSE(shown("On"));
    EXPECT_FALSE(shown("Off"));
    // enter() stops a few milliseconds after the start step, so this passes the 0.02 s at which
    // the stored state is first shown.
    mw.run(0.02);
    EXPECT_TRUE(shown("On"));
    EXPECT_FALSE(shown("Off"));
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0.47f);
}

TEST_F(MusicButtonSwitch, APauseBeforeTheFirstLookShowsTheStateAtOnce) {
    mw.enter("Stage");
    // At time scale 0 a wait in scaled time would not end and both labels would stay hidden, so
    // three frames have to be enough.
    mw.world.setTimeScale(0);  // paused in the first frame, as on a focus loss at launch
    for (int i = 0; i < 3; ++i) mw.world.frame(1.0f / 60);
    EXPECT_TRUE(shown("On"));
    EXPECT_FALSE(shown("Off"));
}

TEST_F(MusicButtonSwitch, EarlyPressOnlySoundsThenPressesFlipEverything) {
    mw.enter("Stage");
    // After the state is shown at 0.02 s but before presses count at 0.11 s; the 0.07 s below then
    // crosses that limit.
    mw.run(0.05);
    press();
    EXPECT_EQ(pressSounds(), 1u);
    EXPECT_EQ(prefs.table.getInt("Mus_Status"), 0);
    EXPECT_TRUE(shown("On"));
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0.47f);

    mw.run(0.07);
    press();
    EXPECT_EQ(pressSounds(), 2u);
    EXPECT_EQ(prefs.table.getInt("Mus_Status"), 1);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0);
    EXPECT_FALSE(shown("On"));
    EXPECT_TRUE(shown("Off"));

    // Pressed again without a frame in between, so no delay applies from one accepted press to the
    // next.
    press();
    EXPECT_EQ(prefs.table.getInt("Mus_Status"), 0);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0.47f);
    EXPECT_TRUE(shown("On"));
    EXPECT_FALSE(shown("Off"));
    EXPECT_EQ(prefs.table.all().count("MusicStatus"), 0u);
}

TEST_F(MusicButtonSwitch, StoredOffShowsTheOffLabel) {
    prefs.table.setInt("Mus_Status", 1);
    mw.settle("Stage");
    EXPECT_FALSE(shown("On"));
    EXPECT_TRUE(shown("Off"));
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0);
}

TEST_F(MusicButtonSwitch, UnknownStoredValueKeepsBothLabelsHiddenAndPressesOnlySound) {
    prefs.table.setInt("Mus_Status", -3);
    mw.settle("Stage");
    EXPECT_FALSE(shown("On"));
    EXPECT_FALSE(shown("Off"));
    press();
    EXPECT_EQ(pressSounds(), 1u);
    EXPECT_EQ(prefs.table.getInt("Mus_Status"), -3);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0.8f);
    EXPECT_FALSE(shown("On") || shown("Off"));
}

TEST_F(MusicButtonSwitch, PressFindsANewerTrackWhenTheShownOneIsGone) {
    mw.settle("Stage");
    auto* sw = mw.comp<lilyhop::MusicTitleBtn_Steam>("Canvas/MusicButton");
    // No frame runs between this and the press, so the switch has to notice at once that its track
    // is gone and look for the tag again.
    mw.world.destroy(mw.music("GameMusic"));
    engine::SceneObject* newer = mw.world.createObject("Newer");
    newer->setTag("GameMusic");
    newer->addComponent<engine::AudioSource>()->volume = 0.8f;
    press();
    EXPECT_EQ(sw->thisMus.get(), newer);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0);
}

// Menu and title-and-stage music: a switch of one never touches the other's
// key, and one track plays at a time (starting one ends the other family's).
TEST(MusicFamiliesTest, MenuSwitchLeavesTheTitleKeyAlone) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle("Title");
    mw.settle("Menu");  // the menu track ends the title track
    EXPECT_EQ(mw.count("GameMusic"), 0u);
    mw.slider()->setValue(0);
    EXPECT_EQ(prefs.table.getInt("MusicStatus"), 1);
    EXPECT_FLOAT_EQ(mw.volume("Music"), 0);
    EXPECT_EQ(prefs.table.all().count("Mus_Status"), 0u);
}

TEST(MusicFamiliesTest, TitleSwitchLeavesTheMenuKeyAlone) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle("Menu");
    mw.settle("Title");  // the title track ends the menu track
    EXPECT_EQ(mw.count("Music"), 0u);
    mw.slider()->setValue(0);
    EXPECT_EQ(prefs.table.getInt("Mus_Status"), 1);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0);
    EXPECT_EQ(prefs.table.all().count("MusicStatus"), 0u);
}

TEST(MusicFamiliesTest, AStageTrackEndsTheMenuTrack) {
    ScopedPrefs prefs;
    MusicWorld mw{prefs};
    mw.settle("Menu");
    mw.settle("Stage");
    EXPECT_EQ(mw.count("Music"), 0u);
    EXPECT_EQ(mw.count("GameMusic"), 1u);
    EXPECT_FLOAT_EQ(mw.volume("GameMusic"), 0.47f);
    EXPECT_EQ(mw.mixer.activeVoices(), 2);  // the menu voice still fading out, nothing mixed
}

}  // namespace
