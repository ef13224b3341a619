/*
 * Checks the shared score against a milestone table on each update and requests an extra life when
 * one is newly reached.
 */
#include "game/arcade/LfeReplen.h"

#include <array>
#include <utility>

namespace lilyhop {

void LfeReplen::update(float) {
    static const std::array<std::pair<int, bool*>, 9> kMilestones{{
        {750, &rchd_750},
        {1500, &rchd_1500},
        {2250, &rchd_2250},
        {3000, &rchd_3000},
        {3750, &rchd_3750},
        {4500, &rchd_4500},
        {5250, &rchd_5250},
        {6000, &rchd_6000},
        {6750, &rchd_6750},
    }};
    const int score = UI_TextManagerRecord::presentScore;
    for (const auto& [points, reached] : kMilestones) {
        // Relies on ascending points: at 1600 the scan passes 750 and 1500 and stops at 2250.
        if (score < points) return;
        if (!*reached) {
            *reached = true;
            AppManagerRecord::AddFrg = true;
        }
    }
}

}  // namespace lilyhop
