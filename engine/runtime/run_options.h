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
    std::string pilot;   // --autopilot=NAME: "person", or empty for the practised bot
    int stopAfter = 0;   // --stop-after N: the bot ends the run after N stages or games (0: never)
    bool stats = false;  // frame-time statistics at exit (window runs)
    std::optional<bool> fullscreen;  // --fullscreen / --windowed
    std::string scene;               // empty: the game's first scene
    double seconds = 10;             // headless run length, unscaled seconds
    std::optional<unsigned long long> seed;
    std::string script, dump, prefs, screenshot, assets, icon;
    std::string replay, record;  // --replay FILE plays a replay; --record FILE writes the session's
    // Headless pictures' size in pixels; a shape other than 9:16 shows the
    // view letterboxed, as a phone of that shape would.
    int screenWidth = 540, screenHeight = 960;
    int iconSize = 128;  // --write-icon's size in pixels
    // --board URL / --board off: the online board's address, saved for later
    // runs (board_account.h); --board-name NAME: the player's display name.
    std::optional<std::string> board, boardName;
};

// Parses argv; on a bad option fills `error` and returns false.
bool parseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error);

const char* runOptionsHelp();

}  // namespace engine
