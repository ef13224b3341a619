#pragma once
// GPGSIds: the board identifiers of the online leaderboard service. The
// values are settings (assets/settings/services.json, "boards"), looked up by
// the constant's name, in the session's settings.
#include <string>

namespace engine {
class Session;
}

namespace lilyhop {

struct GPGSIds {
    // The world-ranking board: the only board the game posts to.
    static constexpr const char* kWorldRankingsName = "leaderboard_ribbitry_world_rankings";
    static std::string leaderboard_ribbitry_world_rankings(engine::Session& session);
};

}  // namespace lilyhop
