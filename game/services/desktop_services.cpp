/*
 * Owns the board for a desktop run and lends the engine a raw pointer to it, from the end of the
 * constructor to the start of the destructor.
 */
#include "game/services/desktop_services.h"

#include "engine/services/leaderboard_completions.h"
#include "engine/services/leaderboard_settings.h"
#include "game/services/GPGSIds.h"

namespace lilyhop {

std::filesystem::path DesktopServices::settingsFile(const std::filesystem::path& assetRoot) {
    return assetRoot / "settings" / "services.json";
}

DesktopServices::DesktopServices(const std::filesystem::path& assetRoot,
                                 const std::optional<std::filesystem::path>& prefsFile) {
    // Must come first: the sign-in setting below is read back through serviceSettings().
    engine::setServiceSettings(engine::loadServiceSettings(settingsFile(assetRoot)));
    board_ = prefsFile
                 ? std::make_unique<engine::LocalBoard>(engine::LocalBoard::fileBeside(*prefsFile))
                 : std::make_unique<engine::LocalBoard>();
    board_->setSignInFails(engine::serviceSettings().localSignInFails);
    board_->setShownBoard(GPGSIds::leaderboard_ribbitry_world_rankings());
    engine::setLeaderboardClient(board_.get());
}

DesktopServices::~DesktopServices() {
    // Runs before board_ is freed, so the engine keeps no pointer to a dead board.
    engine::setLeaderboardClient(nullptr);
    engine::dropLeaderboardCompletions();
}

}  // namespace lilyhop
