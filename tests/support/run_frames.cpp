/*
 * Drives a world's frame loop by frame count or by its clock.
 */
#include "tests/support/run_frames.h"

#include "engine/core/world.h"

namespace test_support {

void runFrames(engine::World& world, long frames, float dt) {
    for (long i = frames; i > 0; --i) world.frame(dt);
}

// The 1e-9 slack avoids an extra frame when summed frame times end a rounding error short of
// `time`. The clock has to advance for the loop to end.
void runUntil(engine::World& world, double time, float dt) {
    while (world.time() + 1e-9 < time) world.frame(dt);
}

void runClockFor(engine::World& world, double seconds, float dt) {
    runUntil(world, world.time() + seconds, dt);
}

}  // namespace test_support
