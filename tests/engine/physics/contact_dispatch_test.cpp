// Solid contacts and the robustness of contact calls against hooks that
// destroy, switch off or create colliders.
#include <string>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/physics/register_physics.h"
#include "physics_test_world.h"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;

class SolidContact : public PhysicsWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(SolidContact, SolidPairCallsOnCollisionOnceOnBothSides) {
    physicsSystem(world).setGravity({0, -9.81f});
    SceneObject* ball = world.createObject("Ball");
    ball->setLocalPosition({0, 2, 0});
    ball->addComponent<ContactLog>();
    ball->addComponent<Rigidbody2D>();
    ball->addComponent<CircleCollider2D>()->radius = 0.5f;
    SceneObject* ground = box("Ground", {0, 0}, false, GetParam(), {10, 1});
    if (ground->getComponent<Rigidbody2D>()) ground->getComponent<Rigidbody2D>()->gravityScale = 0;
    step(100);  // falls 1 unit, then rests on the ground
    EXPECT_EQ(logOf(ball).collisions, Names{"Ground"});
    EXPECT_EQ(logOf(ground).collisions, Names{"Ball"});
    EXPECT_TRUE(logOf(ball).enters.empty());
    EXPECT_TRUE(logOf(ball).stays.empty());
}

INSTANTIATE_TEST_SUITE_P(GroundBodies, SolidContact, ::testing::Values("dynamic", "static", ""),
                         [](const auto& p) {
                             return std::string(*p.param ? p.param : "no_rigidbody");
                         });

// Destroys its own object on its first trigger entry and leaves a new trigger
// in its place.
class Burst : public Component {
  public:
    static constexpr const char* kTypeName = "TestBurst";
    void onTriggerEnter(Collider2D& other) override {
        Vec3 at = object().position();
        world().destroy(&object());
        SceneObject* next = world().createObject("Replacement");
        next->setPosition(at);
        next->addComponent<BoxCollider2D>()->isTrigger = true;
    }
};

class SelfDestroy : public PhysicsWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(SelfDestroy, HookDestroyingItsObjectStillLetsTheOtherSideBeCalled) {
    // Which object is created first decides which side is called first.
    bool burstFirst = GetParam();
    SceneObject* burst = nullptr;
    SceneObject* frog = nullptr;
    if (burstFirst) burst = box("Bubble", {0, 0}, true);
    frog = box("Frog", {0, 0}, true, "dynamic");
    if (!burstFirst) burst = box("Bubble", {0, 0}, true);
    burst->addComponent<Burst>();

    step();
    EXPECT_EQ(logOf(frog).enters, Names{"Bubble"});
    step(2);
    // The bubble reports nothing more; its replacement is entered in the next step.
    EXPECT_EQ(logOf(frog).enters, (Names{"Bubble", "Replacement"}));
    EXPECT_EQ(logOf(frog).stays, Names{"Replacement"});
}

INSTANTIATE_TEST_SUITE_P(Order, SelfDestroy, ::testing::Bool(), [](const auto& p) {
    return std::string(p.param ? "destroyer_first" : "destroyer_second");
});

// Switches its own collider off on the first entry, as a frog does when hit.
class Stunned : public Component {
  public:
    static constexpr const char* kTypeName = "TestStunned";
    void onTriggerEnter(Collider2D& other) override {
        object().getComponent<BoxCollider2D>()->setEnabled(false);
    }
};

TEST_F(PhysicsWorld, PairsOfAColliderSwitchedOffByAHookAreDropped) {
    SceneObject* frog = box("Frog", {0, 0}, true, "dynamic");
    frog->addComponent<Stunned>();
    SceneObject* car = box("Car", {0.7f, 0}, true);
    SceneObject* river = box("River", {-0.7f, 0}, true);
    step(3);
    // Two entries began in one step; the first hook took the frog's collider away.
    EXPECT_EQ(logOf(frog).enters.size(), 1u);
    EXPECT_EQ(logOf(car).total() + logOf(river).total(), 1u);
    EXPECT_TRUE(logOf(frog).stays.empty());
}

TEST(PhysicsRegistration, TypesAreLoadableByNameWithTheirFields) {
    registerPhysicsComponents();
    struct Expect {
        const char* type;
        std::vector<const char*> fields;
    };
    for (const Expect& e : {Expect{"Rigidbody2D",
                                   {"bodyType", "mass", "linearDrag", "angularDrag", "gravityScale",
                                    "fixedRotation"}},
                            Expect{"BoxCollider2D", {"size", "offset", "isTrigger"}},
                            Expect{"CircleCollider2D", {"radius", "offset", "isTrigger"}}}) {
        const ComponentType* type = componentRegistry().find(e.type);
        ASSERT_NE(type, nullptr) << e.type;
        for (const char* field : e.fields) EXPECT_NE(type->findField(field), nullptr) << field;
    }
    // The "mass" field writes the value that mass() reads.
    const ComponentType* rb = componentRegistry().find("Rigidbody2D");
    std::unique_ptr<Component> made = rb->create();
    *static_cast<float*>(rb->findField("mass")->address(*made)) = 2.5f;
    EXPECT_EQ(static_cast<Rigidbody2D&>(*made).mass(), 2.5f);
}

}  // namespace
}  // namespace engine::test
