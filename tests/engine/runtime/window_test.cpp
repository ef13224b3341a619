// The window runner end to end: no display gives one line and an error
// code; under SDL's dummy driver both draw paths run a stage, pace their
// frames and report their frame times with --stats.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

struct Output {
    int code = -1;
    std::string text;
};

Output shell(const std::string& command) {
    Output r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.text += buf;
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

const std::string kPrefs = " --prefs " + testing::TempDir() + "/window_test_prefs.json";

TEST(Window, NoDisplayIsOneLineAndAnError) {
    Output r = shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                     std::string(LILYHOP_BINARY) + kPrefs);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 1) << r.text;
    EXPECT_NE(r.text.find("--headless"), std::string::npos) << r.text;
}

TEST(Window, BothDrawPathsRunPacedAndReportFrameTimes) {
    for (const char* path : {"renderer", "software"}) {
        Output r = shell(
            std::string(
                "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LILYHOP_WINDOW_SECONDS=1.5 ") +
            "XDG_CACHE_HOME=" + testing::TempDir() + "/window_test_cache_" +
            std::to_string(getpid()) + " LILYHOP_DRAW_PATH=" + path + " " + LILYHOP_BINARY +
            kPrefs + " --mute --stats --scene Arcade_Stage1");
        EXPECT_EQ(r.code, 0) << path << "\n" << r.text;
        for (const char* part : {"simulate", "draw", "present", "sim+draw"})
            EXPECT_NE(r.text.find(std::string(part) + " "), std::string::npos) << path << "\n"
                                                                               << r.text;
        double perDisplayed = 0;
        std::size_t displayed = 0;
        const auto at = r.text.find("game frames per displayed frame");
        ASSERT_NE(at, std::string::npos) << r.text;
        std::sscanf(r.text.c_str() + at, "game frames per displayed frame %lf over %zu",
                    &perDisplayed, &displayed);
        // 600 game frames a second shown at the dummy display's 60 (about 10
        // per displayed frame in an optimised build), and not hundreds of
        // displayed frames a second: at most 1.5 s at 60 Hz.
        EXPECT_GT(perDisplayed, 1) << path;
        EXPECT_GT(displayed, 0u) << path;
        EXPECT_LT(displayed, 110u) << path;
    }
}

}  // namespace
