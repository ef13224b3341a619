/*
 * Keeps the current client and the activated one as two non-owning pointers, with an in-memory
 * board used when no client is set.
 */
#include "engine/services/leaderboard_service.h"

#include "engine/services/local_board.h"

namespace engine {
namespace {

LeaderboardService* g_client = nullptr;
LeaderboardService* g_platform = nullptr;

LocalBoard& builtInBoard() {
    static LocalBoard board;
    return board;
}

}  // namespace

LeaderboardService& leaderboardClient() {
    return g_client ? *g_client : builtInBoard();
}

void setLeaderboardClient(LeaderboardService* client) {
    // Compared before g_client changes, while leaderboardClient() still returns the outgoing
    // client.
    if (g_platform && g_platform == &leaderboardClient()) g_platform = nullptr;
    g_client = client;
}

LeaderboardService* socialPlatform() {
    return g_platform;
}

void setSocialPlatform(LeaderboardService* client) {
    g_platform = client;
}

}  // namespace engine
