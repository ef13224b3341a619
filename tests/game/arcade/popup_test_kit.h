#pragma once
// Helpers for the score display, pop-up and animation tests: hand-made
// templates, sprites and preference tables, and running the frame loop (the
// templates and the frame loop from tests/support).
#include "engine/components/text.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "tests/support/run_frames.h"
#include "tests/support/template_kit.h"

namespace lilyhop::showtest {

// Runs frames of `dt` for `seconds` of unscaled time.
inline void runFor(engine::World& world, double seconds, float dt) {
    test_support::runFor(world, seconds, dt);
}

using test_support::countNamed;

// Templates and sprites made on the spot; each lives as long as the kit.
using AssetKit = test_support::TemplateKit;

// A fresh in-memory preference table, for a world's session.
class ScopedPrefs {
  public:
    ScopedPrefs() = default;
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;
    engine::Preferences table;
};

}  // namespace lilyhop::showtest
