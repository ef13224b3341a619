// Easing curves: endpoints, known values and names.
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

using namespace engine;

namespace {

Ease curve(int i) {
    return static_cast<Ease>(i);
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExceptPunch) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(easeName(curve(i)));
        float end = curve(i) == Ease::punch ? 0.0f : 1.0f;
        // Exact: tweens rely on these to land on their start and target values.
        EXPECT_EQ(ease(curve(i), 0.0f), 0.0f);
        EXPECT_EQ(ease(curve(i), 1.0f), end);
        // Out-of-range fractions clamp to the endpoints.
        EXPECT_EQ(ease(curve(i), -0.5f), 0.0f);
        EXPECT_EQ(ease(curve(i), 2.0f), end);
        // Just inside the ends the curves are close to their endpoints (no jump).
        EXPECT_NEAR(ease(curve(i), 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(ease(curve(i), 1 - 1e-4f), end, 0.02f);
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease curve;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::easeOutExpo, 0.5f, 0.96875f},  // 1 - 2^-5
        {Ease::easeInExpo, 0.5f, 0.03125f},
        {Ease::linear, 0.3f, 0.3f},
        {Ease::easeInQuad, 0.5f, 0.25f},
        {Ease::easeOutQuad, 0.5f, 0.75f},
        {Ease::easeInOutCubic, 0.25f, 0.0625f},
        {Ease::easeInOutCubic, 0.75f, 0.9375f},
        {Ease::easeOutSine, 0.5f, 0.70710678f},
        {Ease::easeOutBounce, 1 / 2.75f, 1.0f},  // first touch of the ground
        {Ease::punch, 0.125f, 1.0f},             // first swing reaches the target
        {Ease::punch, 0.25f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(easeName(c.curve)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, InOutCurvesAreHalfwayAtHalfTime) {
    for (Ease e :
         {Ease::easeInOutQuad, Ease::easeInOutCubic, Ease::easeInOutQuart, Ease::easeInOutQuint,
          Ease::easeInOutSine, Ease::easeInOutExpo, Ease::easeInOutCirc, Ease::easeInOutBounce,
          Ease::easeInOutBack, Ease::easeInOutElastic}) {
        SCOPED_TRACE(easeName(e));
        EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Easing, OvershootingCurvesLeaveTheRange) {
    auto extremes = [](Ease e) {
        float lo = 0, hi = 0;
        for (int i = 1; i < 1000; ++i) {
            float v = ease(e, i / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    EXPECT_GT(extremes(Ease::easeOutBack).second, 1.05f);
    EXPECT_LT(extremes(Ease::easeInBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::easeOutElastic).second, 1.1f);
    EXPECT_GT(extremes(Ease::spring).second, 1.05f);
    // The punch kicks to about the target, swings back past the start, settles.
    auto [lo, hi] = extremes(Ease::punch);
    EXPECT_NEAR(hi, 1.0f, 0.05f);
    EXPECT_LT(lo, -0.3f);
    // Monotonic curves stay inside.
    EXPECT_GE(extremes(Ease::easeOutExpo).first, 0.0f);
    EXPECT_LE(extremes(Ease::easeOutExpo).second, 1.0f);
}

TEST(Easing, NamesRoundTripAndUnknownNamesAreRejected) {
    for (int i = 0; i < kEaseCount; ++i) {
        std::optional<Ease> back = easeFromName(easeName(curve(i)));
        ASSERT_TRUE(back.has_value()) << easeName(curve(i));
        EXPECT_EQ(*back, curve(i));
    }
    EXPECT_EQ(easeFromName("easeOutExpo"), Ease::easeOutExpo);
    EXPECT_EQ(easeFromName("punch"), Ease::punch);
    for (const char* bad : {"", "EaseOutExpo", "easeoutexpo", "easeOutExpo ", "bounce"})
        EXPECT_FALSE(easeFromName(bad).has_value()) << '"' << bad << '"';
}

}  // namespace
