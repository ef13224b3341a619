// HazardClock: the windows it predicts for a diving turtle's and a sinking
// rock's kill zone hold the times the real hazards switch them on.
#include "game/autopilot/hazard_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "game/hazards/RockDisappear.h"
#include "game/hazards/turtControl.h"

using lilyhop::autopilot::HazardClock;
using lilyhop::autopilot::TimeWindow;

namespace {

constexpr float kFrame = 1.0f / 600;

class HazardClockTest : public ::testing::Test {
  protected:
    engine::SceneObject* zoneFor(const char* name) {
        engine::SceneObject* kill = world.createObject(name);
        kill->setTag("RiverKill");
        kill->addComponent<engine::BoxCollider2D>()->isTrigger = true;
        return kill;
    }
    engine::SceneObject* addTurtle() {
        engine::SceneObject* turtle = world.createObject("Turtle");
        engine::SceneObject* kill = zoneFor("TurtleKill");
        turtle->addComponent<lilyhop::turtControl>()->dieObject = kill;
        return kill;
    }
    engine::SceneObject* addRock(float delay) {
        engine::SceneObject* rock = world.createObject("Rock");
        engine::SceneObject* picture = world.createObject("Picture", rock);
        engine::SceneObject* kill = zoneFor("Sunk");
        auto* sink = rock->addComponent<lilyhop::RockDisappear>();
        sink->mainRock = picture;
        sink->deathThing = kill;
        sink->delay = delay;
        return kill;
    }
    void run(double until) {
        while (world.time() < until) {
            world.frame(kFrame);
            clock.watch(world);
            if (zone) trueOn.push_back({world.time(), zone->activeInHierarchy()});
        }
    }
    // Every frame the zone was on lies in a predicted window, and the middle
    // of every predicted window (within the run) finds it on.
    void expectWindowsHold(const std::vector<TimeWindow>& windows, double seenAt) {
        for (const auto& [t, on] : trueOn) {
            bool inside = false;
            for (const TimeWindow& w : windows)
                inside |= t - seenAt >= w.from && t - seenAt <= w.to;
            if (on) {
                EXPECT_TRUE(inside) << "on at " << t << " outside every window";
            }
        }
        for (const TimeWindow& w : windows) {
            const double middle = seenAt + (w.from + w.to) / 2;
            if (middle > world.time()) continue;
            for (const auto& [t, on] : trueOn) {
                if (std::abs(t - middle) < kFrame / 2) {
                    EXPECT_TRUE(on) << "window around " << middle;
                }
            }
            // Windows are the zone's own span, padded a little.
            EXPECT_LT(w.to - w.from, 7 + 2 * HazardClock::kPad + 1e-6);
        }
    }

    engine::World world;
    HazardClock clock;
    engine::SceneObject* zone = nullptr;
    std::vector<std::pair<double, bool>> trueOn;
};

TEST_F(HazardClockTest, TurtleWindowsFromItsDiveClock) {
    zone = addTurtle();
    run(2.0);
    const double seenAt = world.time();
    auto windows = clock.windowsFor(*zone, seenAt, 30);
    ASSERT_TRUE(windows);
    // First dive from about 4 s on: zone on 8..13 s, then every 15.5 s.
    ASSERT_GE(windows->size(), 2u);
    EXPECT_NEAR(seenAt + (*windows)[0].from, 8 - HazardClock::kPad, 0.02);
    EXPECT_NEAR(seenAt + (*windows)[1].from, 8 + 15.5 - HazardClock::kPad, 0.05);
    run(31.9);
    expectWindowsHold(*windows, seenAt);
}

TEST_F(HazardClockTest, TurtleWindowsWhileItDives) {
    zone = addTurtle();
    run(6.0);  // dive under way since about 4 s, zone not yet on
    const double seenAt = world.time();
    auto windows = clock.windowsFor(*zone, seenAt, 20);
    ASSERT_TRUE(windows);
    EXPECT_NEAR(seenAt + windows->front().from, 8 - HazardClock::kPad, 0.02);
    run(25.9);  // within the 20 s the windows were asked for
    expectWindowsHold(*windows, seenAt);
}

TEST_F(HazardClockTest, RockWindowsFollowItsPattern) {
    zone = addRock(6);
    run(1.0);
    const double seenAt = world.time();
    auto windows = clock.windowsFor(*zone, seenAt, 60);
    ASSERT_TRUE(windows);
    // Waits just over 6 s, zone on from 4 s to 11 s into each 26 s cycle.
    EXPECT_NEAR(seenAt + windows->front().from, 10 - HazardClock::kPad, 0.02);
    run(60.9);
    expectWindowsHold(*windows, seenAt);
}

TEST_F(HazardClockTest, ADiveUnderWayBeforeTheWatchIsTakenAtItsWorst) {
    zone = addTurtle();
    while (world.time() < 6) world.frame(kFrame);  // not watched
    clock.watch(world);
    auto windows = clock.windowsFor(*zone, world.time(), 10);
    ASSERT_TRUE(windows);
    ASSERT_EQ(windows->size(), 1u);
    EXPECT_EQ(windows->front().from, 0);
    EXPECT_EQ(windows->front().to, 10);
}

TEST_F(HazardClockTest, OtherObjectsAreNotHazards) {
    engine::SceneObject* gap = zoneFor("Gap");
    addTurtle();
    clock.watch(world);
    EXPECT_FALSE(clock.windowsFor(*gap, world.time(), 10));
}

}  // namespace
