#pragma once
// LeaderboardManager: the iOS platform leaderboard's static calls. The game
// runs on Android and the desktop, where there is no such platform: every
// call does nothing, and nothing in the game waits for one.
#include <cstdint>
#include <string>

namespace lilyhop {

struct LeaderboardManager {
    static void AuthenticateToGameCenter() {}
    static void ReportScore(std::int64_t score, const std::string& leaderboardID) {}
    static void ShowLeaderboard() {}
};

}  // namespace lilyhop
