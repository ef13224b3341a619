// planHops on hand-made stage views: routes home that keep the frog's own
// timing, wait for cars, ride rafts, leave a raft before it sinks, and never
// hop into certain death when there is no way home.
#include "game/autopilot/hop_planner.h"

#include <gtest/gtest.h>

#include "plan_check.h"

using namespace plan_check;

namespace {

// Only the hard margin: no extra seconds for tight moves, so the planner
// takes the quickest route that is safe at all.
PlannerSettings quickest() {
    PlannerSettings s;
    s.softMargin = s.hardMargin;
    s.tightPenalty = 0;
    return s;
}

// Seconds between hop starts that the lock and the gate allow.
double gapAfter(Hop hop) {
    HopModel m;
    return m.nextHopDelay(hop) - 1e-6;
}

TEST(HopPlannerTest, OpenFieldGoesStraightHomeAtTheFrogsPace) {
    const StageView view = openField(0);
    const Plan plan = planHops(view, kFrame);
    ASSERT_TRUE(plan.reachesHome);
    int ups = 0, sideways = 0;
    for (std::size_t i = 0; i < plan.hops.size(); ++i) {
        ups += plan.hops[i].hop == Hop::Up;
        sideways += plan.hops[i].hop == Hop::Left || plan.hops[i].hop == Hop::Right;
        if (i > 0) {
            EXPECT_GE(plan.hops[i].at - plan.hops[i - 1].at, gapAfter(plan.hops[i - 1].hop))
                << "hop " << i;
        }
    }
    EXPECT_EQ(ups, 12);
    EXPECT_EQ(sideways, 1);  // the nearest slot is one column over
    EXPECT_GE(plan.hops.front().at, kFrame - 1e-9);
    // Twelve forward hops and one sideways, back to back.
    EXPECT_LT(plan.arrival, 12 * gapAfter(Hop::Up) + gapAfter(Hop::Left) + 0.1);
    const Flight f = fly(view, plan);
    EXPECT_FALSE(f.touched) << *f.touched;
    EXPECT_NEAR(std::abs(f.x), 1, 0.01);
}

TEST(HopPlannerTest, WaitsForTheCarOrStepsAroundIt) {
    StageView view = openField(0);
    // A car in the first road lane about to pass in front of the frog, and a
    // second one behind it.
    for (float x : {0.8f, 4.8f}) view.zones.push_back({laneBox(x, -5, 0.66f, -2)});
    const Plan plan = planHops(view, kFrame);
    ASSERT_TRUE(plan.reachesHome);
    const Flight f = fly(view, plan);
    EXPECT_FALSE(f.touched) << *f.touched;
}

TEST(HopPlannerTest, TheSecondHalfOfAHopCounts) {
    StageView view = openField(1);
    // A racer in the first road lane that sweeps past the frog's column from
    // 0.065 s to 0.11 s, then every 0.3 s (it wraps): a hop at once would
    // land after it has gone but meet it in the air.
    view.zones.push_back({laneBox(1 + 0.91f + 40 * 0.065f, -5, 0.66f, -40)});
    const Plan plan = planHops(view, kFrame, quickest());
    ASSERT_FALSE(plan.hops.empty());
    const Flight f = fly(view, plan);
    EXPECT_FALSE(f.touched) << *f.touched;
}

TEST(HopPlannerTest, StandingStillCountsToo) {
    StageView view = openField(1);
    // Right under the one free slot, but the row ahead stays shut for half a
    // second and the frog's own spot turns deadly from 0.3 s to 0.45 s:
    // waiting there would be quickest, and fatal.
    view.freeSlots = {{1, 6, 0.45f, 0.3f}};
    KillZone shut{laneBox(0, -5, 6, 0)};
    shut.always = false;
    shut.active = {{0, 0.5}};
    view.zones.push_back(shut);
    KillZone spot{laneBox(1, -6, 0.3f, 0)};
    spot.always = false;
    spot.active = {{0.3, 0.45}};
    view.zones.push_back(spot);
    const Plan plan = planHops(view, kFrame, quickest());
    ASSERT_TRUE(plan.reachesHome);
    const Flight f = fly(view, plan);
    EXPECT_FALSE(f.touched) << *f.touched;
}

TEST(HopPlannerTest, RidesARaftAcrossTheRiver) {
    StageView view = openField(0);
    // Row 1 is a river: one raft drifting right, open water (a gap kill zone)
    // everywhere else.
    view.rafts.push_back({laneBox(-2, 1, 1.5f, 1)});
    view.zones.push_back({laneBox(4, 1, 4.4f, 1)});
    const Plan plan = planHops(view, kFrame);
    ASSERT_TRUE(plan.reachesHome);
    const Flight f = fly(view, plan);
    EXPECT_FALSE(f.touched) << *f.touched;
    EXPECT_EQ(f.riverLandingsOffRaft, 0);
}

TEST(HopPlannerTest, LeavesARaftBeforeItGoesUnder) {
    StageView view = openField(0);
    view.frog.y = 1;
    view.frog.vx = 1;
    view.rafts.push_back({laneBox(0, 1, 0.5f, 1)});
    // The raft the frog stands on dives in 0.6 s; the rest of the row is open water.
    KillZone under{laneBox(0, 1, 0.48f, 1)};
    under.always = false;
    under.active = {{0.6, 5.6}};
    view.zones.push_back(under);
    view.zones.push_back({laneBox(6, 1, 5.45f, 1)});
    const Plan plan = planHops(view, kFrame);
    ASSERT_FALSE(plan.hops.empty());
    EXPECT_LT(plan.hops.front().at, 0.6);
    const Flight f = fly(view, plan, 1.5);
    EXPECT_FALSE(f.touched) << *f.touched;
}

TEST(HopPlannerTest, NoWayHomeStillAvoidsCertainDeath) {
    StageView view = openField(0);
    // The whole of row -5 is deadly for good.
    view.zones.push_back({laneBox(0, -5, 6, 0)});
    const Plan plan = planHops(view, kFrame);
    EXPECT_FALSE(plan.reachesHome);
    const Flight f = fly(view, plan);
    EXPECT_FALSE(f.touched) << *f.touched;
    EXPECT_FLOAT_EQ(f.y, -6);
}

TEST(HopPlannerTest, APlanHoldsUntilSomethingMovesIntoIt) {
    StageView view = openField(0);
    const Plan plan = planHops(view, kFrame);
    ASSERT_TRUE(plan.reachesHome);
    EXPECT_TRUE(planStillHolds(view, kFrame, plan));
    // A fixed hazard right across the planned route.
    view.zones.push_back({laneBox(0, 0, 6, 0)});
    EXPECT_FALSE(planStillHolds(view, kFrame, plan));
}

TEST(HopPlannerTest, NoFrogNoPlan) {
    StageView view = openField(0);
    view.frog.present = false;
    EXPECT_TRUE(planHops(view, kFrame).hops.empty());
}

}  // namespace
