#pragma once
// Number texts shared by the arcade clock and the time-bonus displays.
#include <string>

namespace lilyhop {

// Seconds to whole points: rounds to the nearest integer, halves to the even
// neighbour (23.4 -> 23, 7.5 -> 8, 6.5 -> 6).
int roundHalfToEven(float seconds);

// An integer with at least two digits: below 10 a leading "0" is added
// ("07", "23", "123"). Negative values get no padding ("-3").
std::string twoDigitText(int value);

// Fixed point with two decimals and '.' as separator ("60.00", "9.50").
std::string fixedTwoText(float value);

// The stage clock's display of `seconds` left: "F2" form, with a "0" in front
// below 10 s so the whole seconds always show two digits ("59.98", "09.50").
std::string clockText(float seconds);

// The stage clock's display once time is up.
inline constexpr const char* kClockOutText = "00:00";

}  // namespace lilyhop
