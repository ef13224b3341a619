// The window runner end to end: no display gives one line and an error
// code; under SDL's dummy driver both draw paths run a stage, pace their
// frames and report their frame times with --stats; on Xvfb the window's
// place and fullscreen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/run_lilyhop.h"
#include "tests/support/temp_folder.h"

namespace {

struct Output {
    int code = -1;
    std::string text;
};

Output shell(const std::string& command) {
    const test_support::LilyhopRun r = test_support::runCommand(command);
    return {r.code, r.out};
}

// In the process's own folder: ctest runs these tests in separate processes.
const std::string kPrefs =
    " --prefs " + (test_support::testFolder() / "window_test_prefs.json").string();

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
            "XDG_CACHE_HOME=" + test_support::testFolder().string() + "/window_test_cache_" +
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

// Fullscreen and the window's place on a real X server (Xvfb), with no window
// manager and under openbox: the window opens inside the screen, F11 covers
// the screen with the picture and a second F11 brings the window back.
namespace {

const std::string kScriptFolder = [] {
    const std::string here = __FILE__;
    return here.substr(0, here.rfind('/'));
}();

struct Place {
    int x = 0, y = 0, w = 0, h = 0;
};

// The share of non-black pixels in a rectangle of an X window dump (xwd).
double litShare(const std::string& file, const Place& r) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return -1;
    std::string d;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) d.append(buf, n);
    std::fclose(f);
    if (d.size() < 100) return -1;
    auto field = [&d](int i) {
        const auto* p = reinterpret_cast<const unsigned char*>(d.data() + 4 * i);
        return static_cast<std::size_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    const std::size_t header = field(0), bits = field(11), line = field(12), colors = field(19);
    const std::size_t bytes = bits / 8, start = header + colors * 12;
    std::size_t lit = 0, all = 0;
    for (int y = r.y; y < r.y + r.h; y += 3)
        for (int x = r.x; x < r.x + r.w; x += 3) {
            const std::size_t at =
                start + static_cast<std::size_t>(y) * line + static_cast<std::size_t>(x) * bytes;
            if (at + bytes > d.size()) return -1;
            ++all;
            for (std::size_t b = 0; b < bytes; ++b)
                if (d[at + b] != 0) {
                    ++lit;
                    break;
                }
        }
    return all ? static_cast<double>(lit) / static_cast<double>(all) : -1;
}

// Each step's window place, as the script prints them.
std::map<std::string, Place> places(const std::string& text) {
    std::map<std::string, Place> out;
    std::istringstream in(text);
    std::string step;
    Place p;
    for (std::string l; std::getline(in, l);) {
        std::istringstream words(l);
        if (words >> step >> p.x >> p.y >> p.w >> p.h) out[step] = p;
    }
    return out;
}

TEST(Window, OnAnXServerItOpensInsideTheScreenAndF11GoesFullscreenAndBack) {
    const Output tools = shell("command -v xvfb-run xwininfo xwd xdotool xprop openbox");
    ASSERT_EQ(tools.code, 0) << "needs xvfb, x11-utils, x11-apps, xdotool and openbox (make "
                                "test installs them)\n"
                             << tools.text;
    struct Case {
        int width, height;
        const char* wm;
        bool startFullscreen;
    };
    const Case cases[] = {
        {1280, 720, "none", false},
        {1366, 768, "none", true},
        {1366, 768, "openbox", false},
        {1280, 720, "openbox", true},
    };
    const std::string cache =
        test_support::testFolder().string() + "/window_x_cache_" + std::to_string(getpid());
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                                 c.wm + (c.startFullscreen ? " --fullscreen" : "");
        SCOPED_TRACE(what);
        const std::string out =
            test_support::testFolder().string() + "/window_x_" + std::to_string(getpid());
        shell("rm -rf " + out + " && mkdir -p " + out);
        const Output r = shell(
            "XDG_CACHE_HOME=" + cache + " xvfb-run -a -s '-screen 0 " + std::to_string(c.width) +
            "x" + std::to_string(c.height) + "x24 -nolisten tcp' sh " + kScriptFolder +
            "/window_on_x.sh " + LILYHOP_BINARY + " " + out + " " + c.wm + kPrefs +
            " --scene Arcade_Stage1" + (c.startFullscreen ? " --fullscreen" : ""));
        const auto at = places(r.text);
        EXPECT_EQ(at.size(), 3u) << r.text;
        if (at.size() != 3u) continue;  // the other cases still tell what they show
        SCOPED_TRACE(r.text);
        for (const auto& [step, p] : at) {
            const bool full = (step == "first") != c.startFullscreen;
            SCOPED_TRACE(step);
            if (full) {
                EXPECT_EQ(p.x, 0);
                EXPECT_EQ(p.y, 0);
                EXPECT_EQ(p.w, c.width);
                EXPECT_EQ(p.h, c.height);
            } else {
                EXPECT_GE(p.x, 0);
                EXPECT_GE(p.y, 0);
                EXPECT_LE(p.x + p.w, c.width);
                EXPECT_LE(p.y + p.h, c.height);
                EXPECT_GT(p.h, c.height * 9 / 10);  // as tall as fits
            }
            // The picture: the middle of the screen shows the game.
            const Place middle{c.width / 2 - 60, c.height / 4, 120, c.height / 2};
            EXPECT_GT(litShare(out + "/" + step + ".xwd", middle), 0.8);
        }
    }
}

}  // namespace
