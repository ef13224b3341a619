#pragma once
// Helpers for the tank, saucer, trail and dinosaur tests: templates made on
// the spot (bare, or with a sprite renderer), counting their copies, and
// running a world until something happens. Frames are hazard_world.h's 1/64 s.
#include <string>

#include "engine/components/sprite_renderer.h"
#include "engine/core/component_type.h"
#include "engine/core/world.h"
#include "hazard_world.h"
#include "tests/support/template_kit.h"

namespace machine_test {

using hazard_test::kFrame;

// Templates of one object (kit.make(name)), or of one carrying a sprite
// renderer (kit.withSprite(name)); they live as long as the kit.
using TemplateKit = test_support::TemplateKit;

// Live objects named `name` (copies take their template's name).
using test_support::countNamed;

// Runs frames until `happened()` holds; returns the world time of that frame,
// or -1 when `limit` seconds pass first.
template <class Pred>
double timeWhen(engine::World& world, Pred happened, double limit = 60) {
    const double end = world.time() + limit;
    while (world.time() < end) {
        world.frame(kFrame);
        if (happened()) return world.time();
    }
    return -1;
}

}  // namespace machine_test
