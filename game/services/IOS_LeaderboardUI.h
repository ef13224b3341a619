#pragma once
// IOS_LeaderboardUI: the second name of the iOS leaderboard buttons; the same
// as LeaderboardUI, and as idle off iOS.
#include "game/services/LeaderboardUI.h"

namespace lilyhop {

class IOS_LeaderboardUI : public LeaderboardUI {
  public:
    static constexpr const char* kTypeName = "IOS_LeaderboardUI";
    static void describe(engine::TypeBuilder<IOS_LeaderboardUI>& t) {
        t.method("OnShowLeaderboard", &IOS_LeaderboardUI::OnShowLeaderboard);
        t.method("OnPostScore", &IOS_LeaderboardUI::OnPostScore);
    }
};

}  // namespace lilyhop
