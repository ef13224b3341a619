#pragma once
// LeaderboardUI: iOS leaderboard buttons. Its board id (the "iosBoard"
// service setting of its session) is taken when the component is attached. Off iOS nothing
// happens: OnPostScore only reads the stored "BestScore" (which nothing
// writes) and drops it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class LeaderboardUI : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LeaderboardUI";
    static void describe(engine::TypeBuilder<LeaderboardUI>& t) {
        t.method("OnShowLeaderboard", &LeaderboardUI::OnShowLeaderboard);
        t.method("OnPostScore", &LeaderboardUI::OnPostScore);
    }
    void onAttach() override;

    void OnLogin(const std::string& id) {}
    void OnShowLeaderboard() {}
    void OnPostScore();

    const std::string& boardId() const { return leaderBoardID; }

  private:
    std::string leaderBoardID;  // set when attached
};

}  // namespace lilyhop
