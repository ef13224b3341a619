#pragma once
// The score a survival game over posts to the leaderboard: the survival run's
// score record. Leaderboard_Google reads it, and tests write it, only through
// this function, so it is the one place that names the record.
#include "game/survival/survival_state.h"

namespace lilyhop {

inline int& postedSurvivalScore(engine::Session& session) {
    return Surv_TxtMgrRecord::in(session).cur_Scre;
}

}  // namespace lilyhop
