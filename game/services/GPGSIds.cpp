/*
 * Looks up the world-ranking board's id in the service settings on each call.
 */
#include "game/services/GPGSIds.h"

#include "engine/services/leaderboard_settings.h"

namespace lilyhop {

std::string GPGSIds::leaderboard_ribbitry_world_rankings() {
    return engine::serviceSettings().board(kWorldRankingsName);
}

}  // namespace lilyhop
