/*
 * Folds a growing clock value into a triangle wave by way of its remainder within one period.
 */
#include "game/effects/ping_pong.h"

#include <cmath>

namespace lilyhop {

float pingPong(double t, float length) {
    // The negated comparisons also catch NaN, which fails every ordered comparison and so gives 0
    // here.
    if (!(length > 0) || !(t >= 0)) return 0;
    const double period = 2.0 * length;
    return static_cast<float>(length - std::fabs(std::fmod(t, period) - length));
}

}  // namespace lilyhop
