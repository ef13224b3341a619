/*
 * Copies the board id once, at construction, so a later change of the setting does not reach an
 * existing component.
 */
#include "game/services/LeaderboardUI.h"

#include "engine/prefs/preferences.h"
#include "engine/services/leaderboard_settings.h"

namespace lilyhop {

LeaderboardUI::LeaderboardUI() : leaderBoardID(engine::serviceSettings().iosBoard) {}

void LeaderboardUI::OnPostScore() {
    (void)engine::activePreferences().getInt("BestScore");
}

}  // namespace lilyhop
