/*
 * Checks how a child's world position is derived from its parent's position, rotation and scale,
 * and that reparenting rewrites local values instead of moving the object.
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
    Vec3 w = c->position();
    // Scaling (1, 0) by 2 gives (2, 0), the 90 degree turn makes that (0, 2), and adding (1, 2)
    // gives (1, 4); z is 5 + 1 * 1 = 6.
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
    // World x stays 1, so local x becomes 1 - 3 = -2.
    EXPECT_NEAR(c->localPosition().x, -2, 1e-5);
    EXPECT_NEAR(c->position().x, 1, 1e-5);
    EXPECT_EQ(world.roots().size(), 1u);
}
