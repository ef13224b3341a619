/*
 * Connects a session to its leaderboard for a desktop run and disconnects it again. Construction
 * goes from settings to local board to account, and an online board is put in front of the local
 * one only when the account holds a server. The destructor takes the hook and the client back out,
 * since both refer to boards owned here.
 */
#include "game/services/desktop_services.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/services/best_run_hook.h"
#include "engine/services/leaderboard_completions.h"
#include "engine/services/leaderboard_settings.h"
#include "engine/services/post_queue.h"
#include "game/services/GPGSIds.h"

namespace lilyhop {

std::filesystem::path DesktopServices::settingsFile(const std::filesystem::path& assetRoot) {
    return assetRoot / "settings" / "services.json";
}

DesktopServices::DesktopServices(engine::Session& session, const std::filesystem::path& assetRoot,
                                 const std::optional<std::filesystem::path>& prefsFile,
                                 const OnlineBoardChoice& online)
    : session_(session) {
    // Stored in the session first, because the sign-in switch below is read back from there.
    engine::setServiceSettings(session, engine::loadServiceSettings(settingsFile(assetRoot)));
    board_ = prefsFile ? std::make_unique<engine::LocalBoard>(
                             session, engine::LocalBoard::fileBeside(*prefsFile))
                       : std::make_unique<engine::LocalBoard>(session);
    board_->setSignInFails(engine::serviceSettings(session).localSignInFails);
    board_->setShownBoard(GPGSIds::leaderboard_ribbitry_world_rankings(session));
#ifndef __EMSCRIPTEN__
    account_ =
        prefsFile
            ? std::make_unique<engine::BoardAccount>(engine::BoardAccount::fileBeside(*prefsFile))
            : std::make_unique<engine::BoardAccount>();
    if (online.name) {
        if (std::string problem = account_->setName(*online.name); !problem.empty())
            throw std::runtime_error(problem);
    }
    if (online.server) {
        std::string problem;
        // For "off" the address stays unset and problem stays empty, so setServer clears the
        // server and no online board is built below. A bad address throws before setServer can
        // keep it.
        auto address = *online.server == "off"
                           ? std::nullopt
                           : engine::parseBoardAddress(*online.server, &problem);
        if (!problem.empty()) throw std::runtime_error(problem);
        account_->setServer(address);
    }
    if (const auto& server = account_->server()) {
        online_ = std::make_unique<engine::OnlineBoard>(
            *board_, *account_, *server,
            prefsFile ? std::optional(engine::PostQueue::fileBeside(*prefsFile)) : std::nullopt);
        // The hook holds a plain pointer to the online board, so it must be cleared before that
        // board is destroyed.
        engine::setBestRunHook(
            session, [board = online_.get()](const std::string& mode, const std::string& replay) {
                board->submitRun(mode, replay);
            });
        engine::logDetail("online board: " + server->text());
    }
#endif
    if (online_)
        engine::setLeaderboardClient(session, online_.get());
    else
        engine::setLeaderboardClient(session, board_.get());
}

DesktopServices::~DesktopServices() {
    if (online_) online_->finish();
    // Members are destroyed only after this body, so the session lets go of the boards while they
    // still exist.
    engine::setBestRunHook(session_, {});
    engine::setLeaderboardClient(session_, nullptr);
    engine::dropLeaderboardCompletions(session_);
}

}  // namespace lilyhop
