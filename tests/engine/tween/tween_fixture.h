#pragma once
// Shared setup for the tween tests: a world, a frame runner with an exactly
// representable frame time, and a colour component for colour tweens.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/colorable.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "tests/support/run_frames.h"

namespace engine::testing {

// 1/64 s is exact in binary, so frame times add up to exact seconds.
constexpr float kExactDt = 1.0f / 64;

// A component drawn with a colour, for colorTo and fadeTo.
class Tint : public Component, public Colorable {
  public:
    static constexpr const char* kTypeName = "TestTint";
    Color color() const override { return value; }
    void setColor(Color c) override {
        value = c;
        ++writes;
    }
    Color value;
    int writes = 0;
};

// Args for a linear tween of `time` seconds.
inline TweenArgs linear(float time) {
    TweenArgs a;
    a.time = time;
    a.ease = Ease::linear;
    return a;
}

class TweenTest : public ::testing::Test {
  protected:
    // Runs frames of dt until `seconds` more have passed.
    void run(double seconds, float dt = kExactDt) { test_support::runFor(world, seconds, dt); }
    SceneObject* make(const char* name = "Obj", SceneObject* parent = nullptr) {
        return world.createObject(name, parent);
    }
    World world;
};

}  // namespace engine::testing
