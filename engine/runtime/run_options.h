#pragma once
// Command-line options of the lilyhop executable.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RunOptions {
    bool help = false;
    bool version = false;
    bool checkAssets = false;
    bool headless = false;
    bool trace = false;
    bool mute = false;
    bool autopilot = false;
    std::optional<bool> fullscreen;  // --fullscreen / --windowed
    std::string scene;               // empty: the game's first scene
    double seconds = 10;             // headless run length, unscaled seconds
    std::optional<unsigned long long> seed;
    std::string script, dump, prefs, screenshot, assets, icon;
    std::string replay, record;  // --replay FILE plays a replay; --record FILE writes the session's
};

// Parses argv; on a bad option fills `error` and returns false.
bool parseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error);

const char* runOptionsHelp();

}  // namespace engine
