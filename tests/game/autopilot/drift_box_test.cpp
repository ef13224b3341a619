// DriftBox prediction (constant drift, wrap at the border it drifts towards)
// and the exact first contact of a moving frog with a drifting box.
#include "game/autopilot/drift_box.h"

#include <gtest/gtest.h>

using lilyhop::autopilot::DriftBox;
using lilyhop::autopilot::firstContact;
using lilyhop::autopilot::FrogPath;

namespace {

// A lane object on a field with wrap borders at -6 and +6.
DriftBox laneBox(float x, float vx, bool left, float halfW = 0.5f) {
    DriftBox b;
    b.x = b.anchorX = x;
    b.halfW = halfW;
    b.halfH = 0.3f;
    b.vx = vx;
    b.wraps = true;
    b.driftsLeft = left;
    b.leftBorder = -6;
    b.rightBorder = 6;
    return b;
}

TEST(DriftBoxTest, PredictsDriftAndWrap) {
    struct Case {
        const char* what;
        DriftBox box;
        double t;
        float x;
    } cases[] = {
        {"drifts left", laneBox(0, -1, true), 2, -2},
        {"reaches the left border and comes back at the right", laneBox(-5, -1, true), 1.5, 5.5},
        {"wraps once per crossing of the field", laneBox(-5, -1, true), 13.5, 5.5},
        {"drifts right and wraps at the right border", laneBox(5, 2, false), 1, -5},
        {"outside the field, drifting in, it does not wrap", laneBox(7, -1, true), 0.5, 6.5},
        {"a left drifter pushed right never wraps", laneBox(5, 1, true), 3, 8},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.box.xAt(c.t), c.x, 1e-4) << c.what;
}

TEST(DriftBoxTest, ChildBoxWrapsWithItsLaneObject) {
    // A turtle's kill zone, offset from the turtle that carries the drift.
    DriftBox zone = laneBox(-5.2f, -1, true);
    zone.anchorX = -5.5f;
    EXPECT_NEAR(zone.xAt(0.4), -5.6f, 1e-4);               // the turtle is at -5.9: not yet
    EXPECT_NEAR(zone.xAt(0.6), 6.0f + 0.3f - 0.1f, 1e-4);  // turtle wrapped at 0.5 to +6
}

TEST(DriftBoxTest, FirstContactOfStandingFrogWithApproachingCar) {
    DriftBox car = laneBox(4, -2, true, 0.65f);
    car.y = 0;
    const FrogPath frog{0, 5, 0, 0, 0, 0, 0.25f, 0.2f};
    // Edges meet when the car has closed 4 - 0.65 - 0.25 = 3.1 units.
    auto t = firstContact(car, frog, 0, 0);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, 1.55, 1e-6);
    // A margin brings the contact forward by margin / closing speed.
    EXPECT_NEAR(*firstContact(car, frog, 0.2f, 0), 1.45, 1e-6);
    // Before the car arrives there is nothing.
    EXPECT_FALSE(firstContact(car, FrogPath{0, 1.5, 0, 0, 0, 0, 0.25f, 0.2f}, 0, 0));
}

TEST(DriftBoxTest, ContactAfterAWrap) {
    // A gap drifting left wraps at the left border and comes back in from the
    // right, where the frog stands near the right wall.
    DriftBox gap = laneBox(-5.5f, -1, true, 0.5f);
    const FrogPath frog{0, 3, 4.5f, 0, 0, 0, 0.25f, 0.2f};
    auto t = firstContact(gap, frog, 0, 0);
    ASSERT_TRUE(t);
    // Wraps at 0.5 s to x = 6; its left edge (5.5) meets the frog's right
    // edge (4.75) 0.75 s later.
    EXPECT_NEAR(*t, 1.25, 1e-6);
}

TEST(DriftBoxTest, RidingAlongsideNeverTouches) {
    DriftBox gap = laneBox(1, -1, true, 0.3f);
    // The frog rides 0.6 to the left of the gap at the same drift.
    const FrogPath frog{0, 4, 0.4f - 0.3f - 0.26f, 0, -1, 0, 0.25f, 0.2f};
    EXPECT_FALSE(firstContact(gap, frog, 0, 0));
}

TEST(DriftBoxTest, HopEntersTheNextLaneOnlyWhenItReachesIt) {
    // A fixed hedge one lane up; the frog hops up at 1 unit per 0.12 s.
    DriftBox hedge;
    hedge.y = 1;
    hedge.halfW = 0.5f;
    hedge.halfH = 0.3f;
    const FrogPath hop{0.06, 0.12, 0, 0.5f, 0, 1 / 0.12f, 0.25f, 0.2f};
    auto t = firstContact(hedge, hop, 0, 0);
    ASSERT_TRUE(t);
    // The frog's top (y + 0.2) reaches the hedge's bottom (0.7) at y = 0.5.
    EXPECT_NEAR(*t, 0.06, 1e-6);
    hedge.x = 0.8f;  // beside the frog's path
    EXPECT_FALSE(firstContact(hedge, hop, 0, 0));
}

}  // namespace
