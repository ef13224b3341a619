// Rate, privacy and quit buttons: the pulse until pressed, the independent
// keys, the store page 1 s after each press of one variant and never for the
// other, the privacy page at once, and quitting.
#include <gtest/gtest.h>

#include "engine/components/text.h"
#include "engine/services/leaderboard_settings.h"
#include "engine/tween/tween.h"
#include "game/services/LinkNotice.h"
#include "services_kit.h"

namespace {

using services_test::ServicesWorld;

// Presses the rate, privacy and quit buttons and judges them by stored numbers, tweens, sounds and
// log lines. Links are not opened here, so an opened link is seen as a log line and, on the
// shipped menu, as a panel with the address. Preferences and log outlast a scene, which lets a
// test enter the menu again to see what a press changed. The log counts partial matches, and this
// store line is also the start of the privacy line, so a test counting it should not press a
// privacy button.
constexpr const char* kStoreLine = "link (not opened in this run): https://lilyhop.example.org/";

// Both parts are needed: a tween may exist without having moved anything yet, and a scale alone
// could be left over. A sample taken just as the scale passes 1 reads as not pulsing, so the
// moment of the check matters.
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
    // The pulse grows to at most 1.03; the small extra allows for float rounding.
    EXPECT_LE(s.at("Canvas/Rate")->localScale().x, 1.03f + 1e-5f);
    s.click("Canvas/Rate");
    EXPECT_EQ(s.prefs.getInt("PlyCnter"), 1);
    EXPECT_EQ(s.prefs.getInt("PlayCounter"), 0);
    s.run(0.5);
    EXPECT_TRUE(pulsing(s, "Canvas/Rate"));  // until the scene ends
    // Entering the scene again makes the button read its stored number at the start: Rate now
    // finds 1 and stays still, while the other key is still 0.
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
    // Presses fall at 0 and 0.4 s. The log has no link at 0.98 s, one at 1.02 s, still one at 1.38
    // s and two at 1.42 s, so a second press neither cancels nor restarts the first wait.
    s.run(0.4);
    s.click("Canvas/Rate");
    EXPECT_EQ(s.count("Sfx_Button"), 2);  // a sound per press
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
    // Twice the other button's delay, so a late link would have shown up by now.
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
    // Asked before the click as well, so the request can only come from the quit button.
    EXPECT_FALSE(engine::quitRequested(s.world->session()));
    s.click("Canvas/Quit");
    EXPECT_TRUE(engine::quitRequested(s.world->session()));
}

TEST(OutsideButtons, WithoutSettingsALinkIsRefusedAndNothingOpens) {
    ServicesWorld s;
    s.enter("Services_Menu");
    // The settings are emptied after the scene has started, so the refusal shows that the address
    // is looked up at the press.
    engine::setServiceSettings(s.session, {});
    s.click("Canvas/Privacy");
    EXPECT_EQ(s.log.count("refused to open link"), 1);
    EXPECT_EQ(s.log.count("not opened in this run"), 0);
}

// When the link does not open (no browser here: a run that opens no links),
// the shipped menu shows the address on screen, takes the keys while it is
// up, and its OK button puts it away.
TEST(OutsideButtons, OnTheMenuALinkThatDidNotOpenIsShownToBeTyped) {
    ServicesWorld s;
    s.enter("Steam_MainMenu");
    s.run(0.2);
    engine::SceneObject* panel = s.at("Canvas/Link/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    auto shown = [&] {
        return s.at("Canvas/Link/Panel/Address")->getComponent<engine::Text>()->text;
    };
    s.click("Canvas/First/Services/Privacy");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(shown(), "https://lilyhop.example.org/\nprivacy");
    s.run(0.1);
    EXPECT_EQ(engine::UiSelection::selected(*s.world), s.at("Canvas/Link/Panel/Ok"));
    s.click("Canvas/Link/Panel/Ok");
    EXPECT_FALSE(panel->activeSelf());

    s.click("Canvas/First/Services/Rate");
    s.run(0.9);
    EXPECT_FALSE(panel->activeSelf());  // the store page is opened 1 s after the press
    s.run(0.2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(shown(), "https://lilyhop.example.org/");
    s.click("Canvas/Link/Panel/Ok");
    EXPECT_FALSE(panel->activeSelf());
}

TEST(LinkNoticeText, LongAddressesBreakAfterASlashOrADot) {
    using lilyhop::LinkNotice;
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://lilyhop.example.org/", "https://lilyhop.example.org/"},
        {"https://lilyhop.example.org/privacy", "https://lilyhop.example.org/\nprivacy"},
        {"https://a-very-long-host-name.example.org/x",
         "https://a-very-long-host-name.\nexample.org/x"},
        {"https://aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         "https://aaaaaaaaaaaaaaaaaaaaaa\naaaaaaaaaaaaaaaaaaa"},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkNotice::wrapAddress(c.url), c.shown) << c.url;
}

}  // namespace
