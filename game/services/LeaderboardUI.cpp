#include "game/services/LeaderboardUI.h"

#include "engine/core/session.h"
#include "engine/prefs/preferences.h"
#include "engine/services/leaderboard_settings.h"

namespace lilyhop {

LeaderboardUI::LeaderboardUI() : leaderBoardID(engine::serviceSettings().iosBoard) {}

void LeaderboardUI::OnPostScore() {
    (void)session().preferences().getInt("BestScore");
}

}  // namespace lilyhop
