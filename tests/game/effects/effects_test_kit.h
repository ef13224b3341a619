#pragma once
// Helpers for the effect tests: hand-made templates and sprites, the frame
// loop, and counting template copies (all from tests/support).
#include "engine/core/world.h"
#include "tests/support/run_frames.h"
#include "tests/support/template_kit.h"

namespace lilyhop::effectstest {

// 100 frames per second keeps frame times on round numbers.
inline constexpr float kDt = 0.01f;

// Runs frames of `dt` for `seconds` of unscaled time.
inline void runFor(engine::World& world, double seconds, float dt = kDt) {
    test_support::runFor(world, seconds, dt);
}

using test_support::countNamed;

// Templates and sprites made on the spot; each lives as long as the kit.
using AssetKit = test_support::TemplateKit;

}  // namespace lilyhop::effectstest
