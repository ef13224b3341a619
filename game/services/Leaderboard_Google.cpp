/*
 * Connects scenes to the session's leaderboard services. On start the board id is resolved into
 * the session record, and the splash screen also signs the player in. Other code asks for a post
 * by raising postScore in that record; update picks it up and GameOver sends the score to the
 * resolved board.
 */
#include "game/services/Leaderboard_Google.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/runtime/state_records.h"
#include "engine/services/leaderboard_service.h"
#include "engine/services/leaderboard_settings.h"
#include "engine/services/local_board.h"
#include "engine/services/online_board.h"
#include "game/services/GPGSIds.h"
#include "game/services/posted_score.h"

namespace lilyhop {

std::string Leaderboard_Google::resolveBoard(engine::Session& session, const std::string& name) {
    if (name.empty()) return GPGSIds::leaderboard_ribbitry_world_rankings(session);
    std::string id = engine::serviceSettings(session).board(name);
    // A name the settings do not know is taken as a board id itself and passed through unchanged.
    return id.empty() ? name : id;
}

void Leaderboard_Google::start() {
    Leaderboard_GoogleRecord::in(session()).thisLeaderBoard = resolveBoard(session(), leaderBoard);
    // Runs waiting for the online board are sent from the first scene with a board.
    if (auto* online = dynamic_cast<engine::OnlineBoard*>(&engine::leaderboardClient(session())))
        online->installTicker(world());
    if (isSplashScreen) AuthenticateUser();
}

void Leaderboard_Google::update(float) {
    bool& postScore = Leaderboard_GoogleRecord::in(session()).postScore;
    if (!postScore) return;
    // Lowered before posting, so one request makes one attempt. It is used up even when GameOver
    // returns early because nobody is signed in.
    postScore = false;
    GameOver();
}

void Leaderboard_Google::AuthenticateUser() {
    engine::LeaderboardService& client = engine::leaderboardClient(session());
    client.initialize(client.buildConfiguration());
    client.activate();
    // With no social platform the client is still set up, but no sign-in is started.
    if (engine::LeaderboardService* platform = engine::socialPlatform(session())) {
        platform->authenticate(
            [](bool ok) { engine::logDetail(ok ? kLoginSuccess : kLoginFailed); });
    }
}

void Leaderboard_Google::GameOver() {
    engine::LeaderboardService* platform = engine::socialPlatform(session());
    if (!platform || !platform->isAuthenticated()) return;
    const auto score = static_cast<std::int64_t>(postedSurvivalScore(session()));
    platform->reportScore(score, Leaderboard_GoogleRecord::in(session()).thisLeaderBoard,
                          [](bool) { engine::logDetail(""); });
}

void Leaderboard_Google::OnShowLeaderBoard() {
    // Unlike posting, showing needs no signed-in check here, and it falls back to the session's
    // own client when there is no social platform.
    engine::LeaderboardService* platform = engine::socialPlatform(session());
    (platform ? *platform : engine::leaderboardClient(session())).showLeaderboard();
}

void registerLeaderboardStateRecord() {
    engine::registerStateRecord("Leaderboard_Google", [](engine::Session& s) {
        const auto& posting = Leaderboard_GoogleRecord::in(s);
        nlohmann::json record{{"postScore", posting.postScore},
                              {"thisLeaderBoard", posting.thisLeaderBoard}};
        // The "localBoard" entry appears only when a local board stands behind the client, so
        // readers of the dump must allow for its absence.
        if (auto* board = engine::localBoardOf(engine::leaderboardClient(s))) {
            // The board text is parsed back so that the dump nests real JSON instead of one long
            // string.
            auto boards = nlohmann::json::parse(engine::formatBoardText(board->boards()))["boards"];
            record["localBoard"] = {{"signedIn", board->isAuthenticated()},
                                    {"boards", std::move(boards)}};
        }
        return record;
    });
}

}  // namespace lilyhop
