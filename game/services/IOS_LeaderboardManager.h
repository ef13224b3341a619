#pragma once
// IOS_LeaderboardManager: the second name of the iOS leaderboard calls, kept
// for the code that uses it; the same calls as LeaderboardManager, as idle.
#include "game/services/LeaderboardManager.h"

namespace lilyhop {

struct IOS_LeaderboardManager : LeaderboardManager {};

}  // namespace lilyhop
