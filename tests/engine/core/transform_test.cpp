/*
 * Checks how an object's world position, rotation and scale follow from its own local values and
 * those of the objects above it. Each test builds a small tree in its own world, changes a local
 * value or a parent, and reads the world values back. No frame is run, so a change has to show in
 * the very next read.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace engine;

TEST(TransformTest, ChildFollowsParentRotationAndScale) {
    World world;
    SceneObject* p = world.createObject("P");
    p->setLocalPosition({1, 2, 5});
    p->setLocalEuler({0, 0, 90});
    p->setLocalScale({2, 2, 1});
    SceneObject* c = world.createObject("C", p);
    c->setLocalPosition({1, 0, 1});
    // Scale first, then rotation, then the parent's position: {1, 0, 1} becomes {2, 0, 1}, then
    // {0, 2, 1}, then {1, 4, 6}.
    Vec3 w = c->position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    EXPECT_NEAR(w.z, 6, 1e-5);
    c->setPosition({0, 0, 0});
    EXPECT_NEAR(c->position().x, 0, 1e-5);
    EXPECT_NEAR(c->position().y, 0, 1e-5);
    EXPECT_EQ(c->path(), "P/C");
    EXPECT_EQ(world.findByPath("P/C"), c);
    EXPECT_EQ(p->findChild("C"), c);
}

TEST(TransformTest, ReparentKeepsWorldPosition) {
    World world;
    SceneObject* p = world.createObject("P");
    p->setLocalPosition({3, 0, 0});
    SceneObject* c = world.createObject("C");
    c->setLocalPosition({1, 1, 0});
    c->setParent(p);
    // By default a new parent changes the local values instead: 1 - 3 = -2.
    EXPECT_NEAR(c->localPosition().x, -2, 1e-5);
    EXPECT_NEAR(c->position().x, 1, 1e-5);
    EXPECT_EQ(world.roots().size(), 1u);
}

// World values are kept between reads: every change above an object (its
// own, a parent's, a grandparent's, a new parent) must show in the next read.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeAbove) {
    World world;
    SceneObject* top = world.createObject("Top");
    SceneObject* mid = world.createObject("Mid", top);
    SceneObject* leaf = world.createObject("Leaf", mid);
    mid->setLocalPosition({1, 0, 0});
    leaf->setLocalPosition({1, 0, 0});
    auto near = [](Vec3 got, Vec3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-5);
        EXPECT_NEAR(got.y, want.y, 1e-5);
        EXPECT_NEAR(got.z, want.z, 1e-5);
    };
    near(leaf->position(), {2, 0, 0});
    top->setLocalPosition({0, 3, 1});
    near(leaf->position(), {2, 3, 1});
    top->setLocalEuler({0, 0, 90});
    // The quarter turn takes {2, 0} to {0, 2}, added to top's {0, 3, 1}.
    near(leaf->position(), {0, 5, 1});
    EXPECT_NEAR(leaf->euler().z, 90, 1e-5);
    top->setLocalScale({2, 2, 1});
    // Doubling both offsets of 1 gives 4, so y is 3 + 4.
    near(leaf->position(), {0, 7, 1});
    EXPECT_NEAR(leaf->lossyScale().x, 2, 1e-5);
    mid->setLocalPosition({0, 0, 0});
    near(leaf->position(), {0, 5, 1});

    // A root whose children were read, then given a parent, then moved.
    SceneObject* other = world.createObject("Other");
    SceneObject* kid = world.createObject("Kid", other);
    kid->setLocalPosition({1, 0, 0});
    near(kid->position(), {1, 0, 0});
    // With false the local values stay, so the world position jumps.
    other->setParent(leaf, false);
    near(kid->position(), {0, 7, 1});
    leaf->setLocalPosition({0, 0, 0});
    near(kid->position(), {0, 5, 1});
    other->setParent(nullptr, false);
    near(kid->position(), {1, 0, 0});

    // Setting a world position under a parent lands exactly there.
    kid->setPosition({4, 4, 0});
    near(kid->position(), {4, 4, 0});
    other->setLocalPosition({1, 1, 0});
    near(kid->position(), {5, 5, 0});
}
