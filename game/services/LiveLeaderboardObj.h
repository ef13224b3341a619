#pragma once
// LiveLeaderboardObj: carries the key of a board shown live in a panel; it
// does nothing at start.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class LiveLeaderboardObj : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LiveLeaderboardObj";
    static void describe(engine::TypeBuilder<LiveLeaderboardObj>& t) {
        t.field("STR_Leaderboard", &LiveLeaderboardObj::STR_Leaderboard);
    }
    // Editor: the board key.
    std::string STR_Leaderboard;
    void start() override {}
};

}  // namespace lilyhop
