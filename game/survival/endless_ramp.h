#pragma once
// The endless run's ramp: past the taught chunks it keeps getting harder.
//
// The first 15 chunk templates of an endless run are the opening, each met
// once; after them the repeating templates come round again and again. The
// k-th repeating chunk copied in a run is at ramp level k (the opening is at
// level 0), and its generated rows are made harder by this rule:
//   - faster movers: every row's push is scaled by 1 + kSpeedPerLevel * k,
//     at most kMaxSpeedScale;
//   - tighter gaps: a car row keeps a third car (beside the one time in ten it
//     always did) with a chance of kCarPerLevel * k, at most kMaxExtraCar.
// Survival stages copy no chunks, so they are never ramped.
namespace lilyhop {

struct EndlessRamp {
    static constexpr float kSpeedPerLevel = 0.05f;
    static constexpr float kMaxSpeedScale = 2.0f;
    static constexpr double kCarPerLevel = 0.03;
    static constexpr double kMaxExtraCar = 0.5;

    static float speedScale(int level) {
        const float s = 1 + kSpeedPerLevel * float(level > 0 ? level : 0);
        return s < kMaxSpeedScale ? s : kMaxSpeedScale;
    }
    static double extraCarChance(int level) {
        const double c = kCarPerLevel * (level > 0 ? level : 0);
        return c < kMaxExtraCar ? c : kMaxExtraCar;
    }
};

}  // namespace lilyhop
