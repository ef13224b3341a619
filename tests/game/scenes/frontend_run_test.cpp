// The shipped splash, title and menu played headless through the real
// executable: what their dumps and traces show after scripted input.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "headless_play.h"
#include "tests/support/temp_folder.h"

namespace {

using Played = scene_test::HeadlessPlay;

std::filesystem::path temp(const std::string& name) {
    return test_support::testFolder() / ("frontend_" + name);
}

// Plays `scene` (the game's first scene when empty) for `seconds`; `prefs`,
// when not empty, is the preference file used.
Played play(const std::string& scene, double seconds, const std::string& script,
            const std::string& tag, const std::string& prefs = "") {
    // The space before --prefs separates it from the scene option; without a scene the string
    // merely starts with a blank, which is harmless on a command line.
    std::string options =
        (scene.empty() ? "" : "--scene " + scene) + (prefs.empty() ? "" : " --prefs " + prefs);
    return scene_test::playHeadless(options, seconds, script, "frontend_" + tag);
}

// Returns a reference into the run's own dump, so the run must outlive it. When the path is
// missing the test is marked failed and a shared null value comes back; indexing that with a key
// throws, which ends the test.
const nlohmann::json& object(const Played& r, const std::string& path) {
    static const nlohmann::json none;
    for (const auto& o : r.dump["objects"])
        if (o["path"] == path) return o;
    ADD_FAILURE() << "no object " << path;
    return none;
}
float x(const Played& r, const std::string& path) {
    return object(r, path)["position"][0];
}

// Read in binary so that a comparison covers the exact bytes, line ends included. A file that
// can't be opened reads as empty text.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A dump shows just the state at the end of a run, so each moment needs a run of its own: 4.9 s
// and 5.1 s lie on either side of the five-second mark.
TEST(FrontendRun, TheGameOpensOnTheSplashWhichShowsLoadingAtFiveThenTheTitle) {
    Played early = play("", 4.9, "", "splash_early");
    ASSERT_EQ(early.code, 0) << early.out;
    EXPECT_EQ(early.dump["scene"], "Splash");
    EXPECT_FALSE(object(early, "Canvas/Loading")["active"]);
    Played late = play("", 5.1, "", "splash_late");
    EXPECT_TRUE(object(late, "Canvas/Loading")["active"]);
    Played title = play("", 7, "", "splash_title");
    EXPECT_EQ(title.dump["scene"], "Title");
    EXPECT_NE(title.out.find("scene loaded Title"), std::string::npos);
}

// Once the first frame is up, any key, pad button or touch skips the splash.
TEST(FrontendRun, AnyKeyPadButtonOrTapSkipsTheSplash) {
    for (const char* line : {"0.5 key x\n", "0.5 button buttonSouth\n", "0.5 tap 1 -3\n"}) {
        Played r = play("", 0.8, line, "splash_skip");
        ASSERT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(r.dump["scene"], "Title") << line;
    }
}

// The title's buttons are on screen within half a second, and Enter starts
// the game as soon as they are; the menu follows the press pulse at once.
TEST(FrontendRun, TheTitleTakesEnterAsSoonAsItsButtonsShow) {
    Played r = play("Title", 1.2, "0.6 key enter\n", "title_quick");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.dump["scene"], "Steam_MainMenu");
}

TEST(FrontendRun, TitleStartLeadsToTheMenuByKeyboard) {
    Played r = play("Title", 5, "2.5 key enter\n", "title_start");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.dump["scene"], "Steam_MainMenu");
}

// Back comes 0.4 s after Play. The panels sit 9 units apart in a row and the one on show is at 0,
// so 0, 9, 18 means that the first panel is back in place and none stopped half-way.
TEST(FrontendRun, StatThenModBackWithinTheMoveEndsOnTheFirstPanel) {
    Played r = play("Steam_MainMenu", 3, "1 click Canvas/First/Play\n1.4 click Canvas/Modes/Back\n",
                    "modback");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_FLOAT_EQ(x(r, "Canvas/First"), 0);
    EXPECT_FLOAT_EQ(x(r, "Canvas/Modes"), 9);
    EXPECT_FLOAT_EQ(x(r, "Canvas/Stages"), 18);
}

TEST(FrontendRun, KeyboardReachesStageSelectAndEscapeComesBackOnePanel) {
    // Enter: play; three downs to "survival stages"; enter; escape.
    Played r =
        play("Steam_MainMenu", 5,
             "1 key enter\n2 key downArrow\n2.1 key downArrow\n2.2 key downArrow\n2.3 key enter\n"
             "3.2 key escape\n",
             "stages_back");
    ASSERT_EQ(r.code, 0) << r.out;
    // One step back from stage select gives -9, 0, 9; two steps would give 0, 9, 18 as in the test
    // above.
    EXPECT_FLOAT_EQ(x(r, "Canvas/First"), -9);  // stays off screen
    EXPECT_FLOAT_EQ(x(r, "Canvas/Modes"), 0);
    EXPECT_FLOAT_EQ(x(r, "Canvas/Stages"), 9);
}

TEST(FrontendRun, LockedStagesStayShutUntilTheirKeyIsSet) {
    const std::string script =
        "1 click Canvas/First/Play\n2 click Canvas/Modes/SurvivalStages\n3 click "
        "Canvas/Stages/Stage2\n";
    auto fresh = temp("fresh_prefs.json");
    std::filesystem::remove(fresh);
    Played shut = play("Steam_MainMenu", 5, script, "locked", fresh.string());
    ASSERT_EQ(shut.code, 0) << shut.out;
    for (int n = 2; n <= 5; ++n)
        EXPECT_TRUE(object(shut, "Canvas/Stages/Stage" + std::to_string(n) + "/Cover")["active"])
            << n;
    EXPECT_EQ(shut.out.find("Survival_Stage2"), std::string::npos) << shut.out;

    auto open = temp("open_prefs.json");
    std::ofstream(open) << "{\"Survival_Stage2\": 1}\n";
    Played opened = play("Steam_MainMenu", 3.2, script, "unlocked", open.string());
    EXPECT_FALSE(object(opened, "Canvas/Stages/Stage2/Cover")["active"]);
    EXPECT_TRUE(object(opened, "Canvas/Stages/Stage3/Cover")["active"]);
    // The stage loads once the press pulse is over.
    Played loaded = play("Steam_MainMenu", 3.5, script, "unlocked_load", open.string());
    EXPECT_EQ(loaded.dump["scene"], "Survival_Stage2") << loaded.out;

    // A bad stored value keeps the stage locked for the keyboard too: the
    // arrows pass it by and Enter cannot start it.
    auto bad = temp("bad_unlock_prefs.json");
    std::ofstream(bad) << "{\"Survival_Stage2\": 7}\n";
    Played keyed = play("Steam_MainMenu", 5,
                        "1 click Canvas/First/Play\n2 click Canvas/Modes/SurvivalStages\n"
                        "3 key downArrow\n3.2 key enter\n",
                        "bad_unlock", bad.string());
    EXPECT_TRUE(object(keyed, "Canvas/Stages/Stage2/Cover")["active"]);
    EXPECT_EQ(keyed.dump["scene"], "Steam_MainMenu") << keyed.out;
}

// Every file of a folder by name, with its text.
std::map<std::string, std::string> folderFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = fileText(entry.path());
    return files;
}

// The demonstration writes nothing of the player's: no preference, no best
// run, no board entry. A session that ends during it (the first run) and one
// that leaves it by a key leave the folder as it was, also when the player
// has a best arcade run of their own.
TEST(FrontendRun, AttractModePlaysAStageAndLeavesThePlayersFolderUntouched) {
    const auto folder = temp("attract");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto prefs = folder / "prefs.json";
    std::ofstream(prefs) << "{\n  \"TopScore\": 7\n}\n";
    std::ofstream(folder / "best-arcade.replay") << "the player's own run\n";
    const auto before = folderFiles(folder);
    Played demo = play("Title", 32, "", "attract_on", prefs.string());
    ASSERT_EQ(demo.code, 0) << demo.out;
    EXPECT_EQ(demo.dump["scene"], "Arcade_Stage1");
    EXPECT_NE(demo.out.find("copy Text_1pt"), std::string::npos);  // the bot hops
    EXPECT_NE(demo.out.find("scene loaded Arcade_Stage1"), std::string::npos);
    EXPECT_EQ(folderFiles(folder), before);

    Played back = play("Title", 34, "32 key x\n", "attract_off", prefs.string());
    EXPECT_EQ(back.dump["scene"], "Title");
    EXPECT_EQ(folderFiles(folder), before);

    std::filesystem::remove(folder / "best-arcade.replay");
    play("Title", 40, "", "attract_fresh", prefs.string());
    EXPECT_FALSE(std::filesystem::exists(folder / "best-arcade.replay"));
}

// Enter at 1 s leaves the first panel, and the menu then stays for the remaining 29 s; untouched
// on the first panel, it has gone to a stage by 21 s.
TEST(FrontendRun, TheMenuWaitsOnlyOnItsFirstPanel) {
    Played r = play("Steam_MainMenu", 30, "1 key enter\n", "menu_idle");
    EXPECT_EQ(r.dump["scene"], "Steam_MainMenu");
    Played first = play("Steam_MainMenu", 21, "", "menu_idle_first");
    EXPECT_EQ(first.dump["scene"], "Arcade_Stage1");
}

// No demonstration while the scores board is open over the first panel;
// once it is closed the menu counts again.
TEST(FrontendRun, TheScoresBoardKeepsTheMenuAwake) {
    Played open =
        play("Steam_MainMenu", 30, "1 click Canvas/First/Services/Scores\n", "scores_idle");
    ASSERT_EQ(open.code, 0) << open.out;
    EXPECT_EQ(open.dump["scene"], "Steam_MainMenu");
    EXPECT_TRUE(object(open, "Canvas/Board/Exit")["active"]);
    Played closed =
        play("Steam_MainMenu", 26,
             "1 click Canvas/First/Services/Scores\n3 click Canvas/Board/Exit/Continue\n",
             "scores_closed");
    EXPECT_EQ(closed.dump["scene"], "Arcade_Stage1");
}

// A link that did not open (headless runs open none) is shown on screen;
// Escape puts the notice away and asks nothing else.
TEST(FrontendRun, ALinkThatDidNotOpenIsShownAndEscapePutsItAway) {
    Played shown =
        play("Steam_MainMenu", 1.5, "1 click Canvas/First/Services/Privacy\n", "link_shown");
    ASSERT_EQ(shown.code, 0) << shown.out;
    EXPECT_TRUE(object(shown, "Canvas/Link/Panel")["active"]);
    EXPECT_EQ(shown.dump["selected"], "Canvas/Link/Panel/Ok");
    Played away = play("Steam_MainMenu", 2,
                       "1 click Canvas/First/Services/Privacy\n1.5 key escape\n", "link_away");
    EXPECT_FALSE(object(away, "Canvas/Link/Panel")["active"]);
    EXPECT_FALSE(object(away, "Canvas/Ask")["active"]);
}

TEST(FrontendRun, EscapeOnTheTitleAsksToQuitAndTheQuestionKeepsItAwake) {
    Played r = play("Title", 30, "3 key escape\n", "title_quit");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.dump["scene"], "Title");  // no demonstration under the question
    EXPECT_TRUE(object(r, "Canvas/Ask")["active"]);
    EXPECT_FALSE(object(r, "Canvas/Buttons")["active"]);
}

}  // namespace
