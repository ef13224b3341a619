#pragma once
// Easing curves: map the time fraction of a tween (0..1) to its progress along
// the path (0 = start value, 1 = target value). Every curve gives exactly 0 at
// t = 0 and exactly 1 at t = 1, except `punch`, which is 0 at both ends and
// swings past the target in between, so a tween eased with it kicks towards
// the target and settles back on the start value. Some curves (spring, back,
// elastic) overshoot below 0 or above 1 on the way.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    linear,
    spring,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch,
};

// Number of curves in Ease (for tables and loops over all of them).
inline constexpr int kEaseCount = static_cast<int>(Ease::punch) + 1;

// Progress of the curve at time fraction t. t is clamped to 0..1.
float ease(Ease curve, float t);

// The curve named exactly as its enumerator ("easeOutExpo", "punch", ...);
// nullopt for any other name (names are case-sensitive).
std::optional<Ease> easeFromName(std::string_view name);

// The enumerator's name, as accepted by easeFromName.
const char* easeName(Ease curve);

}  // namespace engine
