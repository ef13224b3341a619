/*
 * Looks up the world-ranking board's id in the session's settings on every call.
 */
#include "game/services/GPGSIds.h"

#include "engine/services/leaderboard_settings.h"

namespace lilyhop {

std::string GPGSIds::leaderboard_ribbitry_world_rankings(engine::Session& session) {
    return engine::serviceSettings(session).board(kWorldRankingsName);
}

}  // namespace lilyhop
