/*
 * Walks an ascending table of score milestones each frame and requests a life when one is first
 * passed.
 */
#include "game/arcade/LfeReplen.h"

#include <array>
#include <utility>

namespace lilyhop {

namespace {

using R = LfeReplenRecord;
constexpr std::array<std::pair<int, bool R::*>, 9> kMilestones{{
    {750, &R::rchd_750},
    {1500, &R::rchd_1500},
    {2250, &R::rchd_2250},
    {3000, &R::rchd_3000},
    {3750, &R::rchd_3750},
    {4500, &R::rchd_4500},
    {5250, &R::rchd_5250},
    {6000, &R::rchd_6000},
    {6750, &R::rchd_6750},
}};

}  // namespace

void LfeReplen::update(float) {
    const int now = score().presentScore;
    for (const auto& [points, reached] : kMilestones) {
        // Relies on kMilestones being in ascending order: at 1600 the loop handles 750 and 1500,
        // then returns at 2250.
        if (now < points) return;
        if (!(rec().*reached)) {
            rec().*reached = true;
            session().record<AppManagerRecord>().AddFrg = true;
        }
    }
}

}  // namespace lilyhop
