// Trigger contacts: entry once per overlap, stays, switching colliders off and
// on, scale changes, colliders without a rigid body, destroyed objects.
#include <string>
#include <vector>

#include "physics_test_world.h"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;

TEST_F(PhysicsWorld, TriggerIsEnteredOncePerOverlapThenStayedEveryStep) {
    SceneObject* frog = box("Frog", {0, 0}, true, "dynamic");
    SceneObject* zone = box("Zone", {0.5f, 0}, true);
    step();
    EXPECT_EQ(logOf(frog).enters, Names{"Zone"});
    EXPECT_EQ(logOf(zone).enters, Names{"Frog"});
    EXPECT_TRUE(logOf(frog).stays.empty());

    // Long past Box2D's sleep time: the pair must keep reporting.
    step(60);
    EXPECT_EQ(logOf(frog).enters.size(), 1u);
    EXPECT_EQ(logOf(frog).stays, Names(60, "Zone"));
    EXPECT_EQ(logOf(zone).stays, Names(60, "Frog"));

    frog->setPosition({5, 0, 0});
    step(2);
    EXPECT_EQ(logOf(frog).stays.size(), 60u);
    frog->setPosition({0, 0, 0});
    step();
    EXPECT_EQ(logOf(frog).enters, (Names{"Zone", "Zone"}));
    EXPECT_TRUE(logOf(frog).collisions.empty());
}

struct ToggleCase {
    const char* name;
    bool onFrog;        // switch the frog's side (else the zone's)
    bool wholeObject;   // setActive on the object (else setEnabled on the collider)
    bool stepWhileOff;  // a physics step runs while it is off
};

class Reentry : public PhysicsWorld, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Reentry, SwitchingAColliderOffAndOnOverAnotherEntersAgain) {
    const ToggleCase& c = GetParam();
    SceneObject* frog = box("Frog", {0, 0}, true, "dynamic");
    SceneObject* zone = box("Zone", {0, 0}, true);
    step(2);
    ASSERT_EQ(logOf(frog).enters.size(), 1u);
    ASSERT_EQ(logOf(frog).stays.size(), 1u);

    SceneObject* target = c.onFrog ? frog : zone;
    auto toggle = [&](bool on) {
        if (c.wholeObject) {
            target->setActive(on);
        } else {
            target->getComponent<BoxCollider2D>()->setEnabled(on);
        }
    };
    toggle(false);
    if (c.stepWhileOff) {
        step(3);
        EXPECT_EQ(logOf(frog).total(), 2u);  // nothing while off
        EXPECT_EQ(logOf(zone).total(), 2u);
    }
    toggle(true);
    step();
    EXPECT_EQ(logOf(frog).enters, (Names{"Zone", "Zone"}));
    EXPECT_EQ(logOf(zone).enters, (Names{"Frog", "Frog"}));
    EXPECT_EQ(logOf(frog).stays.size(), 1u);  // the entry step is no stay
    step();
    EXPECT_EQ(logOf(frog).stays.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reentry,
    ::testing::Values(ToggleCase{"zone_collider", false, false, true},
                      ToggleCase{"zone_object", false, true, true},
                      ToggleCase{"frog_collider", true, false, true},
                      ToggleCase{"frog_object", true, true, true},
                      ToggleCase{"zone_collider_same_frame", false, false, false},
                      ToggleCase{"zone_object_same_frame", false, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsWorld, ScaleChangeResizesTheShapeWithoutANewEntry) {
    SceneObject* frog = box("Frog", {0, 0}, true, "dynamic");
    SceneObject* rock = box("Rock", {0.3f, 0}, true);
    SceneObject* far = box("Far", {2, 0}, true);
    step();
    ASSERT_EQ(logOf(frog).enters, Names{"Rock"});

    rock->setLocalScale({0.2f, 0.14f, 1});  // still overlapping
    far->setLocalScale({4, 1, 1});          // now reaching the frog: x from 0 to 4
    step();
    EXPECT_EQ(logOf(frog).enters, (Names{"Rock", "Far"}));
    EXPECT_EQ(logOf(frog).stays, Names{"Rock"});
    b2AABB shape;
    rock->getComponent<BoxCollider2D>()->fixture()->GetShape()->ComputeAABB(
        &shape, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    EXPECT_NEAR(shape.upperBound.x - shape.lowerBound.x, 0.2f + 2 * b2_polygonRadius, 1e-5f);
    EXPECT_NEAR(shape.upperBound.y - shape.lowerBound.y, 0.14f + 2 * b2_polygonRadius, 1e-5f);

    rock->setLocalScale({0, 0, 1});  // shrunk to nothing: a tiny shape, no crash
    step(2);
    EXPECT_EQ(logOf(frog).enters.size(), 2u);
}

class ChildZone : public PhysicsWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChildZone, ZoneWithoutRigidbodyRidesItsParentAndIsEntered) {
    // A drifting turtle carrying a kill zone; the frog waits ahead of it.
    SceneObject* turtle = world.createObject("Turtle");
    turtle->addComponent<Rigidbody2D>()->setVelocity({5, 0});
    SceneObject* zone = box("KillZone", {0, 0}, true, "", {1, 1}, turtle);
    SceneObject* frog = box("Frog", {3, 0}, true, GetParam());
    step(10);  // 1 unit: no touch yet
    EXPECT_TRUE(logOf(frog).enters.empty());
    b2Body* zoneBody = zone->getComponent<BoxCollider2D>()->fixture()->GetBody();
    // Follows the parent as of the start of the step (Box2D tests contacts there).
    EXPECT_NEAR(zoneBody->GetPosition().x, turtle->position().x, 5 * World::kPhysicsStep + 1e-4f);

    step(15);  // 2.5 units: the boxes overlap
    EXPECT_EQ(logOf(frog).enters, Names{"KillZone"});
    EXPECT_EQ(logOf(zone).enters, Names{"Frog"});
    EXPECT_FALSE(logOf(frog).stays.empty());
}

INSTANTIATE_TEST_SUITE_P(FrogBodies, ChildZone, ::testing::Values("dynamic", "kinematic", ""),
                         [](const auto& p) {
                             return std::string(*p.param ? p.param : "no_rigidbody");
                         });

TEST_F(PhysicsWorld, TwoStaticBodiesNeverMeet) {
    SceneObject* a = box("A", {0, 0}, true, "static");
    box("B", {0, 0}, false, "static");
    step(2);
    EXPECT_EQ(logOf(a).total(), 0u);
}

TEST_F(PhysicsWorld, DestroyedObjectsColliderReportsNothingMore) {
    SceneObject* frog = box("Frog", {0, 0}, true, "dynamic");
    SceneObject* lane = world.createObject("Lane");
    SceneObject* zone = box("Zone", {0, 0}, true, "", {1, 1}, lane);
    step(2);
    ASSERT_EQ(logOf(frog).total(), 2u);
    ContactLog& zoneLog = logOf(zone);

    world.destroy(lane);  // the zone goes with its parent
    EXPECT_EQ(zone->getComponent<BoxCollider2D>()->fixture(), nullptr);
    EXPECT_EQ(zoneLog.total(), 2u);
    step(3);
    EXPECT_EQ(logOf(frog).total(), 2u);
}

}  // namespace
}  // namespace engine::test
