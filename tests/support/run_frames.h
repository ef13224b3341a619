#pragma once
// Running a world's frame loop for a stretch of time, in the two ways the
// tests count it:
// - runFor: a fixed number of frames, seconds / dt rounded to the nearest,
//   whatever the time scale (pauses do not stretch it);
// - runUntil / runClockFor: frames until the world clock reaches a time, so a
//   frame rate whose frame times add up exactly (1/64 s, 1/256 s) lands on
//   edges such as "exactly 4 s".
#include <cmath>

namespace engine {
class World;
}

namespace test_support {

// Runs `frames` frames of `dt`.
void runFrames(engine::World& world, long frames, float dt);

// Runs round(seconds / dt) frames of `dt`. The quotient is taken in the type
// of `seconds` (float seconds over a float dt in float), so a float stretch
// such as 0.015 s at 1/300 s gives 5 frames, as the tests were written for.
template <class Seconds>
void runFor(engine::World& world, Seconds seconds, float dt) {
    runFrames(world, std::lround(seconds / dt), dt);
}

// Runs frames of `dt` until the world clock reaches `time`.
void runUntil(engine::World& world, double time, float dt);

// Runs frames of `dt` until `seconds` more of world time have passed.
void runClockFor(engine::World& world, double seconds, float dt);

}  // namespace test_support
