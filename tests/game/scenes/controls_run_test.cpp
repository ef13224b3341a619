// Touch, stick and rebinding played through the real executable: swipes and
// taps on the first stage, a held stick, and keys rebound in the menu's
// options panel and used in a later run with the same preferences file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "headless_play.h"
#include "tests/support/run_lilyhop.h"
#include "tests/support/temp_folder.h"

namespace {

using scene_test::HeadlessPlay;

HeadlessPlay stage(double seconds, const std::string& script, const std::string& tag,
                   const std::string& prefs = "") {
    std::string options = "--scene Arcade_Stage1";
    if (!prefs.empty()) options += " --prefs " + prefs;
    return scene_test::playHeadless(options, seconds, script, tag);
}

HeadlessPlay menu(const std::string& script, const std::string& tag, const std::string& prefs) {
    return scene_test::playHeadless("--scene Steam_MainMenu --prefs " + prefs, 3, script, tag);
}

int count(const std::string& haystack, const std::string& needle) {
    int n = 0;
    for (auto at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1))
        ++n;
    return n;
}

const nlohmann::json* object(const nlohmann::json& dump, const std::string& path) {
    return test_support::dumpedObject(dump, path);
}

// The frog's (x, y), or a far-off point when there is none.
std::pair<float, float> frog(const HeadlessPlay& r) {
    const nlohmann::json* f = object(r.dump, "Froggy");
    if (!f) return {99, 99};
    return {(*f)["position"][0].get<float>(), (*f)["position"][1].get<float>()};
}

int hops(const HeadlessPlay& r) {
    return count(r.out, "copy Sfx_Hop");
}

// The run ended well after `n` hops that left the frog at (x, y).
void expectHops(const HeadlessPlay& r, int n, float x, float y, const std::string& what) {
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(hops(r), n) << what;
    EXPECT_NEAR(frog(r).first, x, 0.01) << what;
    EXPECT_NEAR(frog(r).second, y, 0.01) << what;
}

std::string freshPrefs(const std::string& tag) {
    auto file = test_support::testFolder() / (tag + "_prefs.json");
    std::filesystem::remove(file);
    return file.string();
}

}  // namespace

// The frog stands on the bank at (0, -6) and may hop from 3 s. Hops up wait
// for a gap in the first road lane at 6 s; the others stay on the bank, and a
// hop down is made from the lane above it (none leaves the field).
TEST(ControlsRun, EachSwipeHopsThatWayOnce) {
    struct Case {
        const char* script;
        double seconds;
        int hops;
        float x, y;
    };
    const Case cases[] = {
        {"6 swipe up\n", 6.8, 1, 0, -5},
        {"6 swipe up\n6.5 swipe down\n", 7.2, 2, 0, -6},
        {"3.2 swipe left\n", 3.8, 1, -1, -6},
        {"3.2 swipe right\n", 3.8, 1, 1, -6},
    };
    int n = 0;
    for (const Case& c : cases)
        expectHops(stage(c.seconds, c.script, "swipe" + std::to_string(n++)), c.hops, c.x, c.y,
                   c.script);
}

TEST(ControlsRun, ASwipeInsideTheGateIsDroppedLikeAKeyPress) {
    expectHops(stage(3.8, "3.2 swipe left\n3.3 swipe right\n", "swipegate"), 1, -1, -6,
               "left, then right");
}

TEST(ControlsRun, AHeldStickHopsOncePerPush) {
    expectHops(stage(4.6, "3.2 stick -1 0\n", "stickheld"), 1, -1, -6, "held");
    // Eased off inside the dead zone's hysteresis, then pushed again: one more.
    expectHops(stage(4.6, "3.2 stick -1 0\n3.6 stick -0.4 0\n3.8 stick 0 0\n4.0 stick -1 0\n",
                     "stickagain"),
               2, -2, -6, "pushed twice");
}

TEST(ControlsRun, ATapOnAButtonPressesItAndATapOnThePlayfieldHopsForward) {
    HeadlessPlay button = stage(3.8, "3.2 tap Canvas/Pause\n", "tapbutton");
    expectHops(button, 0, 0, -6, "the pause button");
    EXPECT_EQ(button.dump["timeScale"], 0);  // the pause dialog opened and stopped the game
    expectHops(stage(6.8, "6 tap 0.5 0\n", "tapfield"), 1, 0, -5, "the playfield");
    // Beside the open pause dialog's buttons a tap is nothing, also after resuming.
    expectHops(
        stage(5.8, "4 key p\n4.5 tap 0 -3\n4.6 swipe left\n5 click Canvas/PauseDialog/Resume\n",
              "tappaused"),
        0, 0, -6, "the paused playfield");
}

TEST(ControlsRun, AKeyReboundInTheMenuHopsInTheNextRunAndTheOldKeyDoesNot) {
    const std::string prefs = freshPrefs("rebind");
    // Keyboard only: down twice to HOP LEFT's key, Enter, then the new key J.
    HeadlessPlay set = menu(
        "1 click Canvas/First/Options\n1.2 key downArrow\n1.3 key downArrow\n1.4 key enter\n1.6 "
        "key j\n"
        // A conflicting rebind: HOP RIGHT's key to J, which HOP LEFT now has.
        "1.8 key downArrow\n1.9 key enter\n2.1 key j\n",
        "rebindset", prefs);
    ASSERT_EQ(set.code, 0) << set.out;
    EXPECT_EQ(set.dump["prefs"]["Bind_Key_Jump_Left"], 10);  // the stored code of J
    EXPECT_FALSE(set.dump["prefs"].contains("Bind_Key_Jump_Right"));

    HeadlessPlay oldKey = stage(3.8, "3.2 key a\n", "rebindold", prefs);
    ASSERT_EQ(oldKey.code, 0) << oldKey.out;
    EXPECT_EQ(hops(oldKey), 0);
    expectHops(stage(3.8, "3.2 key j\n", "rebindnew", prefs), 1, -1, -6, "the new key");
    expectHops(stage(3.8, "3.2 key d\n", "rebindright", prefs), 1, 1, -6, "refused: D still works");

    // DEFAULT CONTROLS, then Escape closes the panel.
    HeadlessPlay reset =
        menu("1 click Canvas/First/Options\n1.2 click Canvas/Options/Defaults\n1.4 key escape\n",
             "rebindreset", prefs);
    ASSERT_EQ(reset.code, 0) << reset.out;
    EXPECT_EQ(reset.dump["prefs"]["Bind_Key_Jump_Left"], 0);
    EXPECT_FALSE((*object(reset.dump, "Canvas/Options"))["active"]);
    EXPECT_TRUE((*object(reset.dump, "Canvas/First"))["active"]);
    HeadlessPlay back = stage(3.8, "3.2 key a\n", "rebindback", prefs);
    EXPECT_EQ(hops(back), 1);
}

TEST(ControlsRun, AfterARestartThePanelChecksTheStoredKeysAndAConflictingFileIsNotApplied) {
    // Hop up on I from an earlier session: the menu's panel refuses I for hop
    // left (down twice to its key, Enter, I), so A still hops left in play.
    const std::string prefs = freshPrefs("restart");
    std::ofstream(prefs) << "{\"Bind_Key_Jump_Forward\": 9}\n";
    HeadlessPlay set = menu(
        "1 click Canvas/First/Options\n1.2 key downArrow\n1.3 key downArrow\n1.4 key enter\n"
        "1.6 key i\n",
        "restartset", prefs);
    ASSERT_EQ(set.code, 0) << set.out;
    EXPECT_EQ(set.dump["prefs"].value("Bind_Key_Jump_Left", 0), 0);
    expectHops(stage(3.8, "3.2 key a\n", "restartleft", prefs), 1, -1, -6, "A still hops left");
    expectHops(stage(6.8, "6 key i\n", "restartup", prefs), 1, 0, -5, "I hops up");

    // A hand-made file with pause on W (hop up's letter): W hops, P pauses,
    // and one line says so.
    const std::string bad = freshPrefs("conflict");
    std::ofstream(bad) << "{\"Bind_Key_PauseDialogue\": 23}\n";
    HeadlessPlay w = stage(6.8, "6 key w\n", "conflictw", bad);
    EXPECT_EQ(count(w.out, "Bind_Key_PauseDialogue = 23 (W) is taken by HOP UP"), 1) << w.out;
    expectHops(w, 1, 0, -5, "W hops up and does not pause");
    EXPECT_EQ(w.dump["timeScale"], 1);
    HeadlessPlay p = stage(3.8, "3.2 key p\n", "conflictp", bad);
    EXPECT_EQ(p.dump["timeScale"], 0) << "P still pauses";
}

TEST(ControlsRun, APadButtonIsReboundWithThePadAndTheVolumeStepsAreStored) {
    const std::string prefs = freshPrefs("padbind");
    HeadlessPlay set = menu(
        "1 click Canvas/First/Options\n1.2 button dpad_right\n1.3 button dpad_down\n"
        "1.4 button buttonSouth\n1.6 button leftShoulder\n"
        "1.8 click Canvas/Options/MusicDown\n1.9 click Canvas/Options/MusicDown\n2.0 click "
        "Canvas/Options/EffectsUp\n"
        "2.2 button buttonEast\n",  // closes the panel
        "padbindset", prefs);
    ASSERT_EQ(set.code, 0) << set.out;
    EXPECT_EQ(set.dump["prefs"]["Bind_Pad_Jump_Back"], 11);  // the stored code of the left shoulder
    EXPECT_EQ(set.dump["prefs"]["Vol_MusicCut"], 20);        // music at 80 %
    EXPECT_FALSE(set.dump["prefs"].contains("Vol_EffectsCut"));  // already full: nothing to store
    EXPECT_FALSE((*object(set.dump, "Canvas/Options"))["active"]);

    // Up into the first lane, then back: the shoulder hops back, not the d-pad.
    expectHops(stage(6.9, "6 key w\n6.5 button dpad_down\n", "padbindpad", prefs), 1, 0, -5,
               "not the d-pad");
    expectHops(stage(7.2, "6 key w\n6.5 button leftShoulder\n", "padbindplay", prefs), 2, 0, -6,
               "the shoulder");
}

TEST(ControlsRun, TheOptionsPanelFromThePauseDialogKeepsTheGameStillAndReturnsToIt) {
    HeadlessPlay r =
        stage(6,
              "4 key p\n4.5 click Canvas/PauseDialog/Options\n4.7 key leftArrow\n4.8 key w\n"
              "5 key escape\n5.2 click Canvas/PauseDialog/Resume\n",
              "pauseoptions");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(hops(r), 0);  // keys pressed in the panel are not hops waiting for play
    EXPECT_TRUE((*object(r.dump, "Canvas/PauseDialog"))["active"]);
    EXPECT_FALSE((*object(r.dump, "Canvas/Options"))["active"]);
    EXPECT_EQ(r.dump["timeScale"], 1);
}
