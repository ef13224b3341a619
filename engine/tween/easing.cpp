/*
 * Computes easing curves and converts between curves and their names. ease() handles both
 * endpoints itself and passes only fractions strictly between 0 and 1 to raw(), which picks the
 * formula. Many curves share a few helpers, and the in-out forms join a half-size "in" curve to a
 * half-size "out" curve at t = 0.5. Names live in a table indexed by the enum value, so the enum,
 * the switch in raw() and the table must change together.
 */
#include "engine/tween/easing.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Overshoot of the back curves (about 10% past the target).
constexpr float kBack = 1.70158f;
// Period of the elastic wobble, in fractions of the tween.
constexpr float kElasticPeriod = 0.3f;

float outBounce(float t) {
    // Four parabolic hops of falling height.
    constexpr float k = 7.5625f, w = 2.75f;
    // k equals w squared, so this first arc reaches exactly 1 at t = 1 / w, where the next one
    // takes over.
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        // Moves t to the middle of the hop, so the curve starts at 1, dips to 0.75 and returns to
        // 1: at either edge t is 0.5 / w, and k * t * t gives 0.25. The two later hops work the
        // same way with dips to 0.9375 and 0.984375.
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}

float inElastic(float t, float period) {
    // A quarter-period shift puts the sine at -1 when t = 1, so the curve lands on 1 there. At t =
    // 0 a remainder of up to about 0.001 is left, which ease() hides.
    float s = period / 4;
    float u = t - 1;
    return -std::exp2(10 * u) * std::sin((u - s) * 2 * kPi / period);
}

float outElastic(float t, float period) {
    // The same shift as in inElastic, here making the curve start at 0; this is that curve turned
    // round, 1 - inElastic(1 - t).
    float s = period / 4;
    return std::exp2(-10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// Odd powers keep their sign below 0, so one helper serves every "out" power curve.
float outPower(float t, int n) {
    return 1 - std::pow(1 - t, static_cast<float>(n));
}

float inOutPower(float t, int n) {
    float p = static_cast<float>(n);
    // Both halves meet at 0.5. With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (t < 0.5f) return std::pow(2 * t, p) / 2;
    return 1 - std::pow(2 - 2 * t, p) / 2;
}

// The curve before the endpoint clamp in ease().
float raw(Ease curve, float t) {
    // There is no default case, so compilers can warn when a new curve has no formula. A value
    // outside the enum falls through to the linear result at the end.
    switch (curve) {
        case Ease::linear:
            return t;
        case Ease::spring:
            // A sine whose frequency rises with t, damped towards the target.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
                   (1 + 1.2f * (1 - t));
        case Ease::easeInQuad:
            return t * t;
        case Ease::easeOutQuad:
            return outPower(t, 2);
        case Ease::easeInOutQuad:
            return inOutPower(t, 2);
        case Ease::easeInCubic:
            return t * t * t;
        case Ease::easeOutCubic:
            return outPower(t, 3);
        case Ease::easeInOutCubic:
            return inOutPower(t, 3);
        case Ease::easeInQuart:
            return t * t * t * t;
        case Ease::easeOutQuart:
            return outPower(t, 4);
        case Ease::easeInOutQuart:
            return inOutPower(t, 4);
        case Ease::easeInQuint:
            return t * t * t * t * t;
        case Ease::easeOutQuint:
            return outPower(t, 5);
        case Ease::easeInOutQuint:
            return inOutPower(t, 5);
        case Ease::easeInSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::easeOutSine:
            return std::sin(t * kPi / 2);
        case Ease::easeInOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::easeInExpo:
            return std::exp2(10 * (t - 1));
        case Ease::easeOutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::easeInOutExpo:
            if (t < 0.5f) return std::exp2(20 * t - 10) / 2;
            return (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::easeInCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::easeOutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::easeInOutCirc:
            if (t < 0.5f) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
            return (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
        case Ease::easeInBounce:
            // An "in" bounce is the "out" bounce run backwards and upside down.
            return 1 - outBounce(1 - t);
        case Ease::easeOutBounce:
            return outBounce(t);
        case Ease::easeInOutBounce:
            if (t < 0.5f) return (1 - outBounce(1 - 2 * t)) / 2;
            return (1 + outBounce(2 * t - 1)) / 2;
        case Ease::easeInBack:
            // Negative while t is below kBack / (kBack + 1), about 0.63, with its lowest point
            // near -0.1 at t = 0.42.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::easeOutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::easeInOutBack: {
            // Each half is scaled by 0.5, which would halve the overshoot too; the larger constant
            // brings it back to about 10%.
            constexpr float s = kBack * 1.525f;
            float u = 2 * t;
            if (u < 1) return u * u * ((s + 1) * u - s) / 2;
            u -= 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::easeInElastic:
            return inElastic(t, kElasticPeriod);
        case Ease::easeOutElastic:
            return outElastic(t, kElasticPeriod);
        case Ease::easeInOutElastic: {
            constexpr float period = kElasticPeriod * 1.5f;
            if (t < 0.5f) return inElastic(2 * t, period) / 2;
            return (outElastic(2 * t - 1, period) + 1) / 2;
        }
        case Ease::punch: {
            // Two decaying swings: the first peak (t = 1/8) reaches the target,
            // and the (1 - t)^2 envelope brings it back to rest at the start.
            float envelope = (1 - t) / 0.875f;
            // The swings alternate in direction and shrink: 1 at t = 1/8, about -0.51 at t = 3/8,
            // about 0.18 at t = 5/8.
            return std::sin(4 * kPi * t) * envelope * envelope;
        }
    }
    return t;
}

// Read by enum value in both directions, so the order must follow Ease exactly.
constexpr std::array<const char*, kEaseCount> kNames = {
    "linear",          "spring",           "easeInQuad",     "easeOutQuad",    "easeInOutQuad",
    "easeInCubic",     "easeOutCubic",     "easeInOutCubic", "easeInQuart",    "easeOutQuart",
    "easeInOutQuart",  "easeInQuint",      "easeOutQuint",   "easeInOutQuint", "easeInSine",
    "easeOutSine",     "easeInOutSine",    "easeInExpo",     "easeOutExpo",    "easeInOutExpo",
    "easeInCirc",      "easeOutCirc",      "easeInOutCirc",  "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",       "easeOutBack",    "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic", "punch",
};

// Too few names would leave nullptr at the end, which this catches. It does not see two names
// swapped.
static_assert(kNames.back() != nullptr, "one name per curve, in enum order");

}  // namespace

float ease(Ease curve, float t) {
    // The closed forms miss their endpoints by a little for some curves (the
    // exponential and elastic ones), so the endpoints are pinned here.
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return curve == Ease::punch ? 0.0f : 1.0f;
    return raw(curve, t);
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* easeName(Ease curve) {
    int i = static_cast<int>(curve);
    // The range check covers values cast from outside the enum. "unknown" is not a name
    // easeFromName accepts.
    return i >= 0 && i < kEaseCount ? kNames[i] : "unknown";
}

}  // namespace engine
