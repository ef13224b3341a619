// Rigid bodies: pushes, mass, transforms moved by code, collider hand-over.
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "physics_test_world.h"

namespace engine::test {
namespace {

// The velocity expected after one step is force × step / mass; heavy_box, for example, gets (-6,
// 1) / 4 = (-1.5, 0.25) times the step.
struct DriftCase {
    const char* name;
    float mass;
    Vec2 force;
    int collider;  // 0 none, 1 box 3 x 1, 2 circle of radius 2
};

class PushDrift : public PhysicsWorld, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(PushDrift, OneForceGivesForceTimesStepOverMassAndKeepsIt) {
    const DriftCase& c = GetParam();
    SceneObject* o = world.createObject("Log");
    auto* rb = o->addComponent<Rigidbody2D>();
    // The mass is set before a collider is added, and the check on GetMass() below proves that the
    // collider's area does not replace it.
    rb->setMass(c.mass);
    rb->gravityScale = 0;
    rb->linearDrag = 0;
    if (c.collider == 1) o->addComponent<BoxCollider2D>()->size = {3, 1};
    if (c.collider == 2) o->addComponent<CircleCollider2D>()->radius = 2;

    rb->addForce(c.force);
    step();
    Vec2 expected = c.force * (World::kPhysicsStep / c.mass);
    EXPECT_NEAR(rb->velocity().x, expected.x, 1e-6f);
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-6f);
    // The tolerance grows with the mass, so the light and heavy cases are held to the same
    // relative accuracy.
    EXPECT_NEAR(rb->body()->GetMass(), c.mass, 1e-4f * c.mass);

    step(10);  // the force acted once: the velocity stays
    EXPECT_NEAR(rb->velocity().x, expected.x, 1e-6f);
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-6f);
    // Eleven steps, not ten: the step that applied the force already moved the object at its new
    // velocity.
    EXPECT_NEAR(o->position().x, expected.x * World::kPhysicsStep * 11, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PushDrift,
                         ::testing::Values(DriftCase{"unit", 1, {2, 0}, 0},
                                           DriftCase{"heavy_box", 4, {-6, 1}, 1},
                                           DriftCase{"light_circle", 0.25f, {3, -2}, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsWorld, GravityScaleAndDragShapeTheMotion) {
    physicsSystem(world).setGravity({0, -10});
    SceneObject* o = world.createObject("Stone");
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->gravityScale = 0.5f;
    step();
    EXPECT_NEAR(rb->velocity().y, -10 * 0.5f * World::kPhysicsStep, 1e-6f);

    rb->gravityScale = 0;
    rb->linearDrag = 5;  // Box2D damping: v / (1 + step × drag)
    // Replaces the speed gained by falling above, so that drag alone changes the velocity in the
    // next step.
    rb->setVelocity({1, 0});
    step();
    EXPECT_NEAR(rb->velocity().x, 1 / (1 + World::kPhysicsStep * 5), 1e-6f);
}

TEST_F(PhysicsWorld, MovingTheTransformMovesTheBodyAndKeepsItsVelocity) {
    SceneObject* o = world.createObject("Frog");
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->setVelocity({1, 0});
    step();
    // What a tween does: set the transform between physics steps.
    o->setPosition({5, 5, 3});
    o->setEuler({0, 0, 90});
    // The step first takes the new transform over into the body and then moves it on at the kept
    // velocity, so x ends one step's travel past 5. The object's angle is in degrees, the body's
    // in radians.
    step();
    EXPECT_NEAR(rb->body()->GetPosition().x, 5 + World::kPhysicsStep, 1e-5f);
    EXPECT_NEAR(rb->body()->GetPosition().y, 5, 1e-5f);
    EXPECT_NEAR(rb->body()->GetAngle(), 90 * kDegToRad, 1e-5f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-6f);
    Vec3 p = o->position();
    EXPECT_NEAR(p.x, 5 + World::kPhysicsStep, 1e-5f);
    EXPECT_EQ(p.z, 3);  // the depth is the object's own
    EXPECT_NEAR(o->euler().z, 90, 1e-3f);
}

TEST_F(PhysicsWorld, KinematicBodiesMoveTheirObjectsStaticOnesDoNot) {
    SceneObject* k = world.createObject("Kinematic");
    auto* kb = k->addComponent<Rigidbody2D>();
    kb->bodyType = "kinematic";
    SceneObject* s = world.createObject("Static");
    auto* sb = s->addComponent<Rigidbody2D>();
    sb->bodyType = "static";
    step();  // the types apply before the first step
    // Velocities are set only after a step has turned the bodyType strings into Box2D types. The
    // static body does not take its velocity: it reads back as zero and the object stays put.
    kb->setVelocity({2, 0});
    sb->setVelocity({2, 0});
    step(5);
    EXPECT_NEAR(k->position().x, 2 * World::kPhysicsStep * 5, 1e-5f);
    EXPECT_EQ(s->position().x, 0);
    EXPECT_EQ(sb->velocity(), (Vec2{0, 0}));
}

// The parent's scale of 2 puts the child's local x of 1 at world x 2. With the parent at 10 that
// becomes 12, and the body's own velocity adds one step's travel. Writing the result back must
// undo the parent's transform and leave the local depth of 4 alone.
TEST_F(PhysicsWorld, ChildBodyUnderMovedParentFollowsAndWritesBackInWorldSpace) {
    SceneObject* parent = world.createObject("Raft");
    parent->setLocalScale({2, 2, 1});
    SceneObject* child = world.createObject("Rider", parent);
    child->setLocalPosition({1, 0, 4});
    auto* rb = child->addComponent<Rigidbody2D>();
    step();
    EXPECT_NEAR(rb->body()->GetPosition().x, 2, 1e-5f);
    parent->setLocalPosition({10, 0, 0});
    rb->setVelocity({1, 0});
    step();
    EXPECT_NEAR(child->position().x, 12 + World::kPhysicsStep, 1e-4f);
    EXPECT_NEAR(child->localPosition().z, 4, 1e-6f);
}

TEST_F(PhysicsWorld, FixedRotationBodyKeepsItsAngle) {
    SceneObject* o = box("Spinner", {0, 0}, false, "dynamic");
    o->getComponent<Rigidbody2D>()->fixedRotation = true;
    o->setEuler({0, 0, 30});
    // A solid hit off its centre would turn a free body.
    SceneObject* hit = box("Hammer", {-2, 0.4f}, false, "dynamic");
    hit->getComponent<Rigidbody2D>()->setVelocity({5, 0});
    step(40);
    // Without a recorded hit the angle check below would pass even if the two boxes had never met.
    ASSERT_FALSE(logOf(o).collisions.empty());
    EXPECT_NEAR(o->euler().z, 30, 1e-4f);
}

// A collider with no active rigidbody sits on a kinematic body of its own. A Box2D fixture belongs
// to one body for life, so each hand-over makes a new one; fetch fixture() again after a change
// rather than keeping the pointer.
TEST_F(PhysicsWorld, ColliderMovesToARigidbodyAddedLaterAndBackWhenItIsOff) {
    SceneObject* o = world.createObject("Late");
    auto* c = o->addComponent<BoxCollider2D>();
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    b2Body* own = c->fixture()->GetBody();
    EXPECT_EQ(own->GetType(), b2_kinematicBody);

    auto* rb = o->addComponent<Rigidbody2D>();
    rb->setMass(3);
    // The hand-over to a rigidbody added later is checked after a step; switching the rigidbody
    // off, below, takes effect at once.
    step();
    EXPECT_EQ(c->attachedRigidbody(), rb);
    EXPECT_EQ(c->fixture()->GetBody(), rb->body());
    EXPECT_NEAR(rb->body()->GetMass(), 3, 1e-4f);

    rb->setEnabled(false);
    EXPECT_EQ(rb->body(), nullptr);
    ASSERT_NE(c->fixture(), nullptr);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    // Back on its own body, the collider follows the object's transform again at the next step.
    o->setPosition({4, 1, 0});
    step();
    EXPECT_NEAR(c->fixture()->GetBody()->GetPosition().x, 4, 1e-6f);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));  // no body: reads still
}

TEST_F(PhysicsWorld, BadFieldValuesAreReportedWithObjectAndValue) {
    std::vector<std::string> lines;
    // The listener writes to the local vector by reference, so it must be removed before the test
    // returns.
    int id = addLogListener([&](std::string_view line) { lines.emplace_back(line); });
    setLogToStderr(false);
    SceneObject* parent = world.createObject("Lane");
    SceneObject* o = world.createObject("Car", parent);
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->bodyType = "floaty";
    rb->setMass(-2);
    step(3);
    setLogToStderr(true);
    removeLogListener(id);

    // Stops the test here on a wrong count, since lines[0] and lines[1] are read next.
    ASSERT_EQ(lines.size(), 2u);  // each bad value once, not every step
    EXPECT_NE(lines[0].find("Lane/Car"), std::string::npos);
    EXPECT_NE(lines[0].find("\"floaty\""), std::string::npos);
    EXPECT_NE(lines[1].find("-2"), std::string::npos);
    // Bad values fall back instead of stopping the simulation: "floaty" becomes a dynamic body and
    // the mass of -2 becomes 1.
    EXPECT_EQ(rb->body()->GetType(), b2_dynamicBody);
    EXPECT_NEAR(rb->body()->GetMass(), 1, 1e-6f);
}

}  // namespace
}  // namespace engine::test
