#pragma once
// Shared fixture of the controls tests: a fresh world and input system per
// test, frames of 1/600 s, key and pad taps, and a sound template whose
// copies can be counted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "../game_input_maps.h"
#include "engine/components/ui_selection.h"
#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/arcade/shared_state.h"
#include "tests/support/run_frames.h"
#include "tests/support/template_kit.h"

namespace lilyhop_test {

class ControlsTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 600;

    ControlsTest() {
        soundBlueprint.name = "SFX_Click";
        engine::BlueprintNode node;
        node.name = "SFX_Click";
        soundBlueprint.nodes.push_back(node);
        sound = engine::TemplateRef{"SFX_Click", &soundBlueprint};
        world.setSceneLoader(
            [this](engine::World&, const std::string& name) { loadedScenes.push_back(name); });
    }

    void SetUp() override {}

    // Runs frames of kDt for `seconds` of unscaled time.
    void runFor(float seconds) { test_support::runFor(world, seconds, kDt); }

    // Presses and releases a key over two frames.
    void tapKey(std::string_view key) {
        world.input().keyDown(key);
        world.frame(kDt);
        world.input().keyUp(key);
        world.frame(kDt);
    }

    // Presses and releases a pad button over two frames.
    void tapPad(int padId, std::string_view button) {
        world.input().gamepadButton(padId, button, true);
        world.frame(kDt);
        world.input().gamepadButton(padId, button, false);
        world.frame(kDt);
    }

    // How many copies of the sound template exist (one per sound played).
    int soundsPlayed() const { return test_support::countNamed(world, "SFX_Click"); }

    engine::Blueprint soundBlueprint;
    engine::TemplateRef sound;
    std::vector<std::string> loadedScenes;
    engine::World world;
};

}  // namespace lilyhop_test
