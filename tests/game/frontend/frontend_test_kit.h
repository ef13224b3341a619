#pragma once
// The front-end fixtures (tests/fixtures/game/frontend) with a world of their
// own, a fresh preference table and the input system reset around each test.
// Frames are 1/600 s, the rate of the splash, the title and the stages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/input/input_system.h"
#include "engine/physics/register_physics.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/engine_components.h"
#include "engine/runtime/game_assets.h"
#include "game/register_components.h"
#include "tests/support/run_frames.h"
#include "tests/support/template_kit.h"

namespace frontend_test {

inline constexpr float kFrame = 1.0f / 600;

// A template of one empty object named `name`: a stand-in sound whose copies
// the tests count by name.
inline engine::Blueprint markerTemplate(const char* name) {
    engine::Blueprint blueprint;
    blueprint.name = name;
    engine::BlueprintNode node;
    node.name = name;
    blueprint.nodes.push_back(node);
    return blueprint;
}

class FrontendWorld : public ::testing::Test {
  protected:
    FrontendWorld() {
        engine::registerEngineComponents();
        lilyhop::registerGameComponents();
        engine::UiSelection::connectInput(world);  // as the runners do
        world.session().setPreferences(&prefs);
        library.attach(world);
    }
    ~FrontendWorld() override = default;

    void enter(const std::string& scene) {
        world.loadSceneNow(scene);
        world.frame(kFrame);
    }
    void run(double seconds) { test_support::runFor(world, seconds, kFrame); }
    // A key tapped: down in one frame, up in the next.
    void tap(const char* key) {
        world.input().keyDown(key);
        world.frame(kFrame);
        world.input().keyUp(key);
        world.frame(kFrame);
    }
    void padTap(const char* button) {
        if (!world.input().gamepadConnected(1)) world.input().gamepadAdded(1, "Gamepad");
        world.input().gamepadButton(1, button, true);
        world.frame(kFrame);
        world.input().gamepadButton(1, button, false);
        world.frame(kFrame);
    }
    engine::SceneObject* at(const char* path) const { return world.findByPath(path); }
    float x(const char* path) const { return at(path)->position().x; }
    int copies(const char* name) const { return test_support::countNamed(world, name); }
    std::string selectedName() const {
        engine::SceneObject* s = engine::UiSelection::selected(world);
        return s ? s->name() : "";
    }

    engine::Preferences prefs;
    engine::AssetLibrary library{LILYHOP_TEST_FIXTURES "/game/frontend", {}};
    engine::World world;
};

// The shipped scenes (assets/), in a world of their own with a fresh
// preference table; `enter` loads a scene and lets its switches settle.
class ShippedWorld : public ::testing::Test {
  protected:
    ShippedWorld() {
        engine::registerEngineComponents();
        engine::registerPhysicsComponents();
        lilyhop::registerGameComponents();
        world.session().setPreferences(&prefs);
        assets.library->attach(world);
    }
    ~ShippedWorld() override = default;
    void enter(const char* scene) {
        world.loadSceneNow(scene);
        run(0.2);  // tracks and switches settle
    }
    void run(double seconds) { test_support::runFor(world, seconds, kFrame); }

    engine::Preferences prefs;
    engine::GameAssets assets{LILYHOP_ASSET_DIR};
    engine::World world;
};

}  // namespace frontend_test
