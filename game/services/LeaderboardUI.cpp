/*
 * Takes the iOS board id from the session's settings on attach; posting reads a stored number and
 * sends nothing.
 */
#include "game/services/LeaderboardUI.h"

#include "engine/core/session.h"
#include "engine/prefs/preferences.h"
#include "engine/services/leaderboard_settings.h"

namespace lilyhop {

void LeaderboardUI::onAttach() {
    leaderBoardID = engine::serviceSettings(session()).iosBoard;
}

void LeaderboardUI::OnPostScore() {
    (void)session().preferences().getInt("BestScore");
}

}  // namespace lilyhop
