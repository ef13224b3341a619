#pragma once
// Small worlds for the hazard tests: wrap borders, drifting bodies, test
// sprites and a clock runner. Frames of 1/64 s keep every sum of frame
// times exact, so "exactly 4 s" and similar edges can be reached.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_asset.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/support/run_frames.h"

namespace hazard_test {

inline constexpr float kFrame = 1.0f / 64;

// Places the two wrap borders at the given x.
struct Borders {
    engine::SceneObject* left;
    engine::SceneObject* right;
};
inline Borders makeBorders(engine::World& world, float leftX, float rightX) {
    engine::SceneObject* l = world.createObject("LeftReset");
    l->setTag("L_HorizReset");
    l->setPosition({leftX, 0, 0});
    engine::SceneObject* r = world.createObject("RightReset");
    r->setTag("R_HorizReset");
    r->setPosition({rightX, 0, 0});
    return {l, r};
}

// A body that keeps whatever velocity it is given: no gravity, no drag.
inline engine::Rigidbody2D* addFloatingBody(engine::SceneObject& object, float mass = 1) {
    auto* rb = object.addComponent<engine::Rigidbody2D>();
    rb->setMass(mass);
    rb->gravityScale = 0;
    rb->linearDrag = 0;
    return rb;
}

// A trigger box of the given size on the object.
inline engine::BoxCollider2D* addTrigger(engine::SceneObject& object, engine::Vec2 size = {1, 1}) {
    auto* box = object.addComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
    return box;
}

// Runs frames of kFrame until the world clock reaches `seconds`.
inline void runUntil(engine::World& world, double seconds) {
    test_support::runUntil(world, seconds, kFrame);
}
inline void runFor(engine::World& world, double seconds) {
    test_support::runClockFor(world, seconds, kFrame);
}

// Runs frames of kFrame while keepGoing() holds, for at most `limit` seconds;
// returns false when the limit stopped it (so a broken clock fails, not hangs).
template <class Pred>
bool runWhile(engine::World& world, Pred keepGoing, double limit = 60) {
    const double end = world.time() + limit;
    while (keepGoing()) {
        if (world.time() >= end) return false;
        world.frame(kFrame);
    }
    return true;
}

// Distinct sprites to compare frames by; a reference points into `pool`.
struct SpritePool {
    engine::Sprite sprites[8];
    engine::SpriteRef ref(int i) {
        sprites[i].name = "frame" + std::to_string(i);
        return {sprites[i].name, &sprites[i]};
    }
};

}  // namespace hazard_test
