#pragma once
// Helpers for the bonus tests: stand-in templates built by hand, a log of the
// template copies a world makes, and the bonus fixture scene loaded with the
// components it names. Clocks run on the 1/64 s frames of hazard_world.h, so
// sums such as "exactly 20 s" are reached exactly.
#include <string>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/physics/register_physics.h"
#include "engine/runtime/engine_components.h"
#include "game/hazards/register_bonus.h"
#include "hazard_world.h"
#include "tests/support/copy_log.h"
#include "tests/support/template_kit.h"

namespace bonus_test {

// Templates of one empty object each (kit.make(name, tag)); they live as
// long as the kit.
using TemplateKit = test_support::TemplateKit;

// A template copy as the world traces it, and the log of every copy a world
// makes.
using Copy = test_support::TemplateCopy;
using CopyLog = test_support::CopyLog;

// The engine, physics and bonus components, registered for scene text.
inline void registerForScenes() {
    engine::registerEngineComponents();
    engine::registerPhysicsComponents();
    lilyhop::registerBonusComponents();
}

// Asset root of the bonus fixtures (scenes and templates, no sprites).
inline const char* kFixtureRoot = LILYHOP_TEST_FIXTURES "/game/hazards/bonus";

}  // namespace bonus_test
