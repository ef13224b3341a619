// Rate, privacy and quit buttons: the pulse until pressed, the independent
// keys, the store page 1 s after each press of one variant and never for the
// other, the privacy page at once, and quitting.
#include <gtest/gtest.h>

#include "engine/services/leaderboard_settings.h"
#include "engine/tween/tween.h"
#include "services_kit.h"

namespace {

using services_test::ServicesWorld;

// Presses the menu's rate, privacy and quit buttons and observes them through tween state, stored
// preferences, sound objects, log lines and the quit flag. Links are recognised by the log line
// written in place of opening them. Preferences live in ServicesWorld, so they survive entering
// the scene again, which is how the lasting effect of a press is tested. This store line is also
// the beginning of the privacy line, so count it only where no privacy button is pressed.
constexpr const char* kStoreLine = "link (not opened in this run): https://lilyhop.example.org/";

// Needs both a live tween and a scale off its rest value of 1, so run some frames first: at the
// very start of a pulse the scale can still be 1. The path must exist, since it is dereferenced
// unchecked.
bool pulsing(const ServicesWorld& s, const char* path) {
    return engine::tweenCount(*s.at(path)) > 0 && s.at(path)->localScale().x != 1.0f;
}

TEST(RateButtons, BothPulseOnFreshPrefsAndPressingOneLeavesTheOtherPulsing) {
    ServicesWorld s;
    s.enter("Services_Menu");
    s.run(0.35);
    EXPECT_TRUE(pulsing(s, "Canvas/Rate"));
    EXPECT_TRUE(pulsing(s, "Canvas/Thanks"));
    EXPECT_GT(s.at("Canvas/Rate")->localScale().x, 1.0f);
    EXPECT_LE(s.at("Canvas/Rate")->localScale().x, 1.03f + 1e-5f);
    s.click("Canvas/Rate");
    EXPECT_EQ(s.prefs.getInt("PlyCnter"), 1);
    EXPECT_EQ(s.prefs.getInt("PlayCounter"), 0);
    s.run(0.5);
    EXPECT_TRUE(pulsing(s, "Canvas/Rate"));  // until the scene ends
    // The stored press takes effect only when the scene starts again; the pulse already running
    // was left alone.
    s.enter("Services_Menu");
    s.run(0.35);
    EXPECT_FALSE(pulsing(s, "Canvas/Rate"));
    EXPECT_FLOAT_EQ(s.at("Canvas/Rate")->localScale().x, 1.0f);
    EXPECT_TRUE(pulsing(s, "Canvas/Thanks"));
}

TEST(RateButtons, RatBtnOpensTheStorePageOneSecondAfterEachPress) {
    ServicesWorld s;
    s.enter("Services_Menu");
    s.click("Canvas/Rate");
    s.run(0.4);
    s.click("Canvas/Rate");
    EXPECT_EQ(s.count("Sfx_Button"), 2);  // a sound per press
    // Presses fall at 0 and 0.4 s, so the links are due at 1.0 and 1.4 s. The checks sit at 0.98,
    // 1.02, 1.38 and 1.42 s, just either side of each, which shows that the second press neither
    // restarts nor cancels the first delay.
    s.run(0.58);
    EXPECT_EQ(s.log.count(kStoreLine), 0);
    s.run(0.04);
    EXPECT_EQ(s.log.count(kStoreLine), 1);
    s.run(0.36);
    EXPECT_EQ(s.log.count(kStoreLine), 1);
    s.run(0.04);
    EXPECT_EQ(s.log.count(kStoreLine), 2);
}

TEST(RateButtons, RateButtonStoresAndPlaysButOpensNothing) {
    ServicesWorld s;
    s.enter("Services_Menu");
    s.click("Canvas/Thanks");
    EXPECT_EQ(s.prefs.getInt("PlayCounter"), 1);
    EXPECT_EQ(s.prefs.getInt("PlyCnter"), 0);
    EXPECT_EQ(s.count("Sfx_Button"), 1);
    // Well past the 1 s delay of the other button, so a late link would show up.
    s.run(2);
    EXPECT_EQ(s.log.count("link"), 0);
}

TEST(OutsideButtons, BothPrivacyButtonsOpenThePrivacyPageAtOnceAndQuitQuits) {
    ServicesWorld s;
    s.enter("Services_Menu");
    const auto prefsBefore = s.prefs.all();
    s.click("Canvas/Privacy");
    EXPECT_EQ(s.log.count("link (not opened in this run): https://lilyhop.example.org/privacy"), 1);
    s.click("Canvas/PrivacyAlt");
    EXPECT_EQ(s.log.count("link (not opened in this run): https://lilyhop.example.org/privacy"), 2);
    EXPECT_EQ(s.count("Sfx_Button"), 0);
    EXPECT_EQ(s.prefs.all(), prefsBefore);
    EXPECT_FALSE(engine::quitRequested());
    s.click("Canvas/Quit");
    EXPECT_TRUE(engine::quitRequested());
    // The ServicesWorld destructor does not reset the quit flag, so it is cleared here for
    // whatever runs next in this process.
    engine::clearQuitRequest();
}

TEST(OutsideButtons, WithoutSettingsALinkIsRefusedAndNothingOpens) {
    ServicesWorld s;
    s.enter("Services_Menu");
    // Swapped after the scene has started, so the refusal shows that the link is looked up at the
    // press.
    engine::setServiceSettings({});
    s.click("Canvas/Privacy");
    EXPECT_EQ(s.log.count("refused to open link"), 1);
    EXPECT_EQ(s.log.count("not opened in this run"), 0);
}

}  // namespace
