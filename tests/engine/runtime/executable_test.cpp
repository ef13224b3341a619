// The lilyhop executable end to end: headless runs, dumps, screenshots, asset checks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/run_lilyhop.h"
#include "tests/support/temp_folder.h"

namespace {

using RunResult = test_support::LilyhopRun;

// Runs the game with `args`, or the whole command line when `whole` is set.
RunResult run(const std::string& args, bool whole = false) {
    return whole ? test_support::runCommand(args) : test_support::runLilyhop(args);
}

std::filesystem::path temp(const std::string& name) {
    return test_support::testFolder() / name;
}

}  // namespace

TEST(ExecutableTest, VersionHelpAndBadOptions) {
    // rfind from position 0 can match only at the start, so a result of 0 means the output begins
    // with this text.
    EXPECT_EQ(run("--version").out.rfind("lilyhop ", 0), 0u);
    EXPECT_NE(run("--help").out.find("--headless"), std::string::npos);
    EXPECT_EQ(run("--bogus").code, 2);
}

TEST(ExecutableTest, ShippedAssetsAreValid) {
    RunResult r = run("--check-assets");
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST(ExecutableTest, HeadlessDemoRunWritesDumpAndScreenshot) {
    auto dump = temp("demo_dump.json"), shot = temp("demo.png"), script = temp("demo_script.txt");
    // The temporary stream is destroyed at the end of the statement, so the script is flushed and
    // closed before the game reads it. Both actions, at 0.5 and 0.6, fall inside the one-second
    // run.
    std::ofstream(script) << "0.5 click Canvas/Quiet\n0.6 key downArrow\n";
    RunResult r = run("--headless --scene Demo --seconds 1 --trace --script " + script.string() +
                      " --dump " + dump.string() + " --screenshot " + shot.string());
    // Fatal, because the checks below read files that a failed run may not have written, and
    // parsing an empty stream would throw.
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("scene loaded Demo"), std::string::npos);
    std::ifstream in(dump);
    nlohmann::json doc = nlohmann::json::parse(in);
    EXPECT_EQ(doc["scene"], "Demo");
    bool sawStar = false;
    for (const auto& o : doc["objects"]) sawStar |= o["path"] == "Star";
    EXPECT_TRUE(sawStar);
    std::ifstream png(shot, std::ios::binary);
    char sig[8] = {};
    png.read(sig, 8);
    // A PNG file starts with a non-text byte followed by the letters PNG, hence the offset of 1.
    // If the file is missing, sig keeps its zeros and the comparison fails.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST(ExecutableTest, BadSceneNamesAndScriptsFailClearly) {
    // A malformed name and a well-formed but missing scene both exit with 3; the message is what
    // shows the name itself was refused. A bad script exits with 2.
    RunResult escape = run("--headless --scene ../../etc/passwd --seconds 0.1");
    EXPECT_EQ(escape.code, 3);
    EXPECT_NE(escape.out.find("not a scene name"), std::string::npos) << escape.out;
    RunResult missing = run("--headless --scene NoSuchScene --seconds 0.1");
    EXPECT_EQ(missing.code, 3);
    auto script = temp("bad_script.txt");
    std::ofstream(script) << "1 dance\n";
    RunResult bad = run("--headless --scene Demo --seconds 0.1 --script " + script.string());
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find(":1: unknown action dance"), std::string::npos) << bad.out;
}

TEST(ExecutableTest, BadCommandLinesAndScriptFilesExitWithTwoAndAMessage) {
    std::string tmpl = temp("lilyhop-script-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and dir can
    // be taken from tmpl only after this call.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const std::filesystem::path dir = tmpl;
    const auto folder = dir / "folder";
    std::filesystem::create_directories(folder);
    const auto fifo = dir / "fifo";
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so the game has to recognise the pipe without waiting on it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each entry pairs the arguments with text the output must contain, so a run that exits with 2
    // for some other reason still fails.
    const std::pair<std::string, const char*> cases[] = {
        {"--headless --scene Demo --seconds inf", "--seconds"},
        {"--headless --scene Demo --seconds nan", "--seconds"},
        {"--headless --scene '' --seconds 1", "--scene needs a value"},
        {"--headless --scene --seconds 1", "got the option --seconds"},
        {"--headless --seed -1", "--seed"},
        {"--headless --scene Demo --seconds 0.1 --script " + folder.string(), "is a folder"},
        {"--headless --scene Demo --seconds 0.1 --script /dev/zero", "is a character device"},
        {"--headless --scene Demo --seconds 0.1 --script " + fifo.string(), "is a named pipe"},
        {"--headless --scene Demo --seconds 0.1 --script " + (dir / "missing").string(),
         "no such file"},
        {"--headless --board 'http://host;touch x'", "--board: board address"},
        {"--headless --board file:///etc/passwd", "must start with http:// or https://"},
        {"--headless --board-name 'Ada <3'", "--board-name"},
        {"--headless --board-name 'ThisNameIsTooLong'", "--board-name"},
    };
    for (const auto& [args, expected] : cases) {
        // timeout exits with 124 when the 20 seconds run out, so a game stuck on the pipe or
        // reading /dev/zero without end fails the code check instead of stalling the suite.
        RunResult r = run("timeout 20 " + std::string(LILYHOP_BINARY) + " " + args, true);
        // Non-fatal, so one failing case does not hide the rest and the folder is still removed
        // below.
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find(expected), std::string::npos) << args << "\n" << r.out;
    }
    std::filesystem::remove_all(dir);
}

TEST(ExecutableTest, AnUnusablePrefsPathStillStartsTheGame) {
    std::string tmpl = temp("lilyhop-prefs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const std::filesystem::path dir = tmpl;
    const auto folder = dir / "folder";
    std::filesystem::create_directories(folder);
    const auto bad = dir / "prefs.json";
    // Well-formed JSON, but 1e400 is beyond the largest double, about 1.8e308, so the number
    // cannot be loaded.
    const std::string badText = "{\"TopScore\": 1e400}";
    std::ofstream(bad) << badText;
    // Four kinds of unusable path: a folder with and without a trailing slash, a regular file with
    // bad content, and a device.
    for (const std::string& path :
         {folder.string() + "/", folder.string(), bad.string(), std::string("/dev/null")}) {
        RunResult r = run("--headless --scene Demo --seconds 0.1 --prefs " + path);
        EXPECT_EQ(r.code, 0) << path << "\n" << r.out;
        // Starting is not enough: the game must also print a message under its own name.
        EXPECT_NE(r.out.find("lilyhop: "), std::string::npos) << path << "\n" << r.out;
    }
    // The folder given as a preferences path must not have been replaced by a file.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Matched by prefix because the rest of the name is not fixed; this also skips the folder
        // and any prefs.json.
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) != 0) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), badText);
        ++kept;
    }
    // Only the bad.string() run has content to set aside. Zero would mean the text was lost; two
    // would mean another path left a copy too.
    EXPECT_EQ(kept, 1) << "the unusable file is kept aside, byte for byte";
    std::filesystem::remove_all(dir);
}
