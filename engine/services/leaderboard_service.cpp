/*
 * Resolves which leaderboard client a session uses and which one is activated; both are kept in
 * the session's services, and a LocalBoard is created on first need while no client is set.
 */
#include "engine/services/leaderboard_service.h"

#include "engine/core/session.h"
#include "engine/services/local_board.h"
#include "engine/services/session_services.h"

namespace engine {

LeaderboardService& leaderboardClient(Session& session) {
    SessionServices& s = session.services();
    if (s.client) return *s.client;
    if (!s.builtInBoard) s.builtInBoard = std::make_unique<LocalBoard>(session);
    return *s.builtInBoard;
}

void setLeaderboardClient(Session& session, LeaderboardService* client) {
    SessionServices& s = session.services();
    // Runs before s.client changes, while leaderboardClient() still returns the outgoing client.
    if (s.platform && s.platform == &leaderboardClient(session)) s.platform = nullptr;
    s.client = client;
}

LeaderboardService* socialPlatform(Session& session) {
    return session.services().platform;
}

void setSocialPlatform(Session& session, LeaderboardService* client) {
    session.services().platform = client;
}

}  // namespace engine
