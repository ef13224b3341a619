#pragma once
// Small helpers shared by the arcade stage tests: stand-in templates built by
// hand (an empty object, or one carrying a text), a log of the template
// copies the world makes, and running the frame loop for a stretch of time.
#include <deque>
#include <string>
#include <vector>

#include "../game_input_maps.h"
#include "engine/components/text.h"
#include "engine/core/blueprint.h"
#include "engine/core/component_type.h"
#include "engine/core/world.h"
#include "game/arcade/shared_state.h"
#include "game/arcade/test_mode_flags.h"
#include "tests/support/run_frames.h"
#include "tests/support/template_kit.h"

namespace lilyhop::testing {

// Frame length of an arcade stage (600 frames per second).
inline constexpr float kFrame = 1.0f / 600;

// Runs frames of `dt` for `seconds` of unscaled time.
inline void run(engine::World& world, float seconds, float dt = kFrame) {
    test_support::runFor(world, seconds, dt);
}

// Templates made on the spot (an empty object, with a tag, or carrying a
// Text); each lives as long as the kit.
using TemplateKit = test_support::TemplateKit;

// Records every template copy of a world ("copy <name> at x y z").
class CopyLog {
  public:
    explicit CopyLog(engine::World& world) {
        world.setTraceSink([this](const std::string& event) {
            if (event.rfind("copy ", 0) == 0) copies.push_back(event.substr(5));
        });
    }
    // Copies of the template so far.
    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& c : copies)
            if (c.rfind(name + " at ", 0) == 0) ++n;
        return n;
    }
    std::vector<std::string> copies;
};

}  // namespace lilyhop::testing
