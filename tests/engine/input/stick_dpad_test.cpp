// The left stick as a d-pad: dead zone, hysteresis, and merging with the
// pad's own d-pad buttons.
#include "engine/input/stick_dpad.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using engine::PadDirection;
using engine::PadDirections;
using engine::StickDpad;

namespace {

// Positive y pushes the stick up and positive x pushes it right.
struct Reading {
    float x, y;
    std::optional<PadDirection> held;  // after this reading
};

// The readings of a path go to one stick in order, so an expected direction depends on those
// before it. A y of 0.4 keeps Up after 0.6, though from rest it would be below the press
// threshold; at {0.9, 0.35} Up still holds, but at {0.9, 0.29} it has let go and Right takes over.
struct Path {
    const char* what;
    std::vector<Reading> readings;
};

constexpr auto Up = PadDirection::Up;
constexpr auto Down = PadDirection::Down;
constexpr auto Left = PadDirection::Left;
constexpr auto Right = PadDirection::Right;
constexpr std::optional<PadDirection> None;

// Defaults: press at 0.5, let go below 0.3.
const Path kPaths[] = {
    {"inside the dead zone", {{0.2f, 0.3f, None}, {0.49f, 0, None}, {0, -0.49f, None}}},
    {"a push and back", {{0, 0.5f, Up}, {0, 0.9f, Up}, {0, 0.29f, None}}},
    {"each way",
     {{0, -0.6f, Down}, {0, 0, None}, {-0.6f, 0, Left}, {0, 0, None}, {0.6f, 0, Right}}},
    {"held with a shaky thumb",
     {{0, 0.8f, Up}, {0.1f, 0.35f, Up}, {-0.1f, 0.7f, Up}, {0, 0.3f, Up}}},
    {"easing off is not a new push", {{0, 0.6f, Up}, {0, 0.4f, Up}, {0, 0.6f, Up}}},
    {"let go and pushed again", {{0, 0.6f, Up}, {0, 0.2f, None}, {0, 0.6f, Up}}},
    {"a diagonal stays with the held axis", {{0, 0.6f, Up}, {0.7f, 0.7f, Up}, {0.9f, 0.35f, Up}}},
    {"rolled round to the right", {{0, 0.6f, Up}, {0.9f, 0.29f, Right}}},
    {"an exact diagonal counts as vertical",
     {{0.6f, 0.6f, Up}, {0, 0, None}, {-0.6f, -0.6f, Down}}},
    {"straight through to the other side", {{0, 0.9f, Up}, {0, -0.9f, Down}}},
};

}  // namespace

TEST(StickDpadTest, DeadZoneAndHysteresis) {
    for (const Path& p : kPaths) {
        // A fresh stick for each path, so that a direction held at the end of one cannot carry
        // into the next.
        StickDpad stick;
        int step = 0;
        for (const Reading& r : p.readings) {
            EXPECT_EQ(stick.read(r.x, r.y), r.held) << p.what << ", reading " << step;
            ++step;
        }
    }
}

// A direction is held while either source holds it, and button() and stick() return just the
// changes of that merged state: nothing while the two overlap, then one release when the last lets
// go.
TEST(StickDpadTest, APadDirectionIsHeldWhileItsButtonOrTheStickHoldsIt) {
    PadDirections pad;
    auto one = [](PadDirection d, bool down) {
        return std::vector<PadDirections::Change>{{d, down}};
    };
    auto same = [](const std::vector<PadDirections::Change>& a,
                   const std::vector<PadDirections::Change>& b) {
        // Comparing sizes first keeps b[i] in range. Order counts as well, which the rolling check
        // below relies on.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].direction != b[i].direction || a[i].down != b[i].down) return false;
        return true;
    };
    EXPECT_TRUE(same(pad.button(Up, true), one(Up, true)));
    EXPECT_TRUE(pad.stick(0, 0.9f).empty());     // already held by the button
    EXPECT_TRUE(pad.button(Up, false).empty());  // the stick still holds it
    EXPECT_TRUE(same(pad.stick(0, 0), one(Up, false)));
    // Rolling the stick: the release comes before the press.
    pad.stick(0, 0.9f);
    // One reading makes both changes: y at 0.1 is under the 0.3 release level and x at 0.9 is over
    // the 0.5 press level.
    EXPECT_TRUE(same(pad.stick(0.9f, 0.1f),
                     (std::vector<PadDirections::Change>{{Up, false}, {Right, true}})));
    EXPECT_EQ(engine::dpadControl(Right), "dpad/right");
    EXPECT_EQ(engine::dpadDirectionOf("dpad/left"), Left);
    EXPECT_EQ(engine::dpadDirectionOf("start"), std::nullopt);
}
