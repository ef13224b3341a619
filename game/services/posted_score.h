#pragma once
// The score a survival game over posts to the leaderboard: the survival run's
// score record. Leaderboard_Google reads it, and tests write it, only through
// this function, so it is the one place that names the record.
#include <cstdint>

namespace lilyhop {

inline std::int32_t& postedSurvivalScore() {
    static std::int32_t score = 0;  // stands in for the survival score record
    return score;
}

}  // namespace lilyhop
