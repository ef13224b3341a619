// The fixture menu played through the real executable: sign-in, the panel
// over a board file beside the preferences, the rate and privacy links logged
// instead of opened, and the quit button ending the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "services_kit.h"
#include "tests/support/run_lilyhop.h"

namespace {

using MenuRun = test_support::LilyhopRun;

MenuRun play(const services_test::FixtureAssets& assets, const std::filesystem::path& dir,
             const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    return test_support::runLilyhop(
        "--headless --trace --scene Services_Menu --seconds 10 --assets " + assets.root().string() +
            " --prefs " + (dir / "prefs.json").string() + " --script " +
            (dir / "script.txt").string(),
        dir / "dump.json");
}

// The trace time of the first line containing `text`, or -1.
double timeOf(const std::string& out, const std::string& text) {
    // Searches back from the match to the nearest '[' and parses the number after it, so no other
    // '[' may stand between the time stamp and the text.
    const auto at = out.find(text);
    if (at == std::string::npos) return -1;
    const auto open = out.rfind('[', at);
    return std::stod(out.substr(open + 1));
}

TEST(ServicesRun, MenuButtonsThroughTheExecutable) {
    services_test::FixtureAssets assets;
    prefs_test::TempFolder dir;
    // Must sit beside prefs.json, where the game looks for its board file; its two scores become
    // the two cells counted at the end.
    prefs_test::writeText(dir / "leaderboard.json",
                          "{\"boards\": {\"lilyhop_world_rankings\": {\"reports\": 3, \"top\": ["
                          "{\"score\": 900, \"date\": \"2026-12-20\"}, {\"score\": 40, \"date\": "
                          "\"2026-12-21\"}]}}}");
    const MenuRun r = play(assets, dir.path(),
                           "1.0 click Canvas/Scores\n"
                           "1.5 click Canvas/Board/Exit/Continue\n"
                           "2.0 click Canvas/Rate\n"
                           "2.2 click Canvas/Privacy\n"
                           "4.0 click Canvas/Scores\n"
                           "4.5 click Canvas/Quit\n");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_GE(timeOf(r.out, "log Login Sucess"), 0) << r.out;
    // The closing newline keeps the privacy link, which begins with the same address, from
    // matching. Pressed at 2.0 s plus the 1 s delay gives 3.0.
    const double store = timeOf(r.out, "not opened in this run): https://lilyhop.example.org/\n");
    EXPECT_NEAR(store, 3.0, 0.05) << r.out;
    EXPECT_NEAR(timeOf(r.out, "https://lilyhop.example.org/privacy"), 2.2, 0.05) << r.out;
    // Quit ended the run at 4.5 s, with the panel open again over the file's rows.
    ASSERT_TRUE(r.dump.is_object()) << r.out;
    // The run was allowed 10 s, so a time below 4.6 shows that the quit click ended it.
    EXPECT_LT(r.dump["time"].get<double>(), 4.6);
    EXPECT_EQ(r.dump["prefs"]["PlyCnter"], 1);
    EXPECT_EQ(r.dump["state"]["Leaderboard_Google"]["localBoard"]["signedIn"], true);
    int cells = 0;
    for (const auto& o : r.dump["objects"]) cells += o["tag"] == "LB_Cell";
    EXPECT_EQ(cells, 2);
}

TEST(ServicesRun, ABrokenSettingsFileStopsTheStartWithItsName) {
    services_test::FixtureAssets assets;
    // Overwrites the fixture's own copy; services.json is written out by FixtureAssets, not
    // linked, so the shipped file stays untouched.
    prefs_test::writeText(assets.root() / "settings" / "services.json",
                          "{\"links\": {\"privacy\": \"ftp://x\"}}");
    prefs_test::TempFolder dir;
    const MenuRun r = play(assets, dir.path(), "");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("settings/services.json: links.privacy"), std::string::npos) << r.out;
}

}  // namespace

namespace {
std::string runSplash(const std::string& options) {
    return test_support::runLilyhop("--headless --scene Splash --seconds 1 " + options).out;
}
}  // namespace

// The shipped splash signs in on every start: the outcome is for the trace,
// not for a player's terminal.
TEST(ServicesRun, TheSignInLineIsInTheTraceAndNotOnTheTerminal) {
    EXPECT_EQ(runSplash("").find("Login"), std::string::npos) << runSplash("");
    EXPECT_NE(runSplash("--trace").find("log Login Sucess"), std::string::npos);
}
