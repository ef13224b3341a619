#include "game/arcade/arcade_number_text.h"

#include <cmath>
#include <cstdio>

namespace lilyhop {

int roundHalfToEven(float seconds) {
    // nearbyint follows the current rounding mode; the default one rounds
    // halves to even, which is what the bonus wants.
    return static_cast<int>(std::nearbyint(seconds));
}

std::string twoDigitText(int value) {
    std::string digits = std::to_string(value);
    if (value >= 0 && value < 10) return "0" + digits;
    return digits;
}

std::string fixedTwoText(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

std::string clockText(float seconds) {
    if (seconds < 10) return "0" + fixedTwoText(seconds);
    return fixedTwoText(seconds);
}

}  // namespace lilyhop
