#pragma once
// The platform services of a session (Session::services()): the advert
// service in use and the game identifier the scene's AdvertSetup gave, the
// leaderboard client and the activated social platform (leaderboard_service.h),
// the built-in local board, the service settings, the completion queue of the
// leaderboard clients (leaderboard_completions.h) and who hears of a new best
// run (best_run_hook.h). Each session has its own, so a replay check or a
// second run never shows or sets up another's adverts, posts to another's
// board or hears another's answers.
#include <memory>
#include <string>

#include "engine/services/advert_service.h"
#include "engine/services/best_run_hook.h"
#include "engine/services/leaderboard_completions.h"
#include "engine/services/leaderboard_settings.h"

namespace engine {

class LeaderboardService;
class LocalBoard;

struct SessionServices {
    SessionServices();
    ~SessionServices();
    SessionServices(const SessionServices&) = delete;
    SessionServices& operator=(const SessionServices&) = delete;

    std::unique_ptr<AdvertService> advert;  // made (the desktop house advert) on first use
    std::string advertGameId = "lilyhop";

    LeaderboardService* client = nullptr;    // set by setLeaderboardClient, else the built-in board
    LeaderboardService* platform = nullptr;  // the activated client
    std::unique_ptr<LocalBoard> builtInBoard;  // in memory, made on first use
    ServiceSettings settings;
    LeaderboardCompletions completions;
    BestRunHook bestRunHook;
};

}  // namespace engine
