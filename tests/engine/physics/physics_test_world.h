#pragma once
// Shared pieces of the physics tests: a component that records the contact
// calls it gets, and a world without gravity with helpers to build objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine::test {

// Names of the other objects of each contact call, in call order.
class ContactLog : public Component {
  public:
    static constexpr const char* kTypeName = "TestContactLog";
    std::vector<std::string> enters, stays, collisions;
    void onTriggerEnter(Collider2D& other) override { enters.push_back(other.object().name()); }
    void onTriggerStay(Collider2D& other) override { stays.push_back(other.object().name()); }
    void onCollision(Collider2D& other) override { collisions.push_back(other.object().name()); }
    std::size_t total() const { return enters.size() + stays.size() + collisions.size(); }
};

inline ContactLog& logOf(SceneObject* o) {
    return *o->getComponent<ContactLog>();
}

class PhysicsWorld : public ::testing::Test {
  protected:
    PhysicsWorld() { physicsSystem(world).setGravity({0, 0}); }

    // Runs n frames of exactly one physics step each.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(World::kPhysicsStep);
    }

    // An object at pos with a ContactLog, a box collider and, unless bodyType
    // is empty, a Rigidbody2D of that type.
    SceneObject* box(const std::string& name, Vec2 pos, bool trigger,
                     const std::string& bodyType = "", Vec2 size = {1, 1},
                     SceneObject* parent = nullptr) {
        SceneObject* o = world.createObject(name, parent);
        o->setLocalPosition({pos.x, pos.y, 0});
        o->addComponent<ContactLog>();
        if (!bodyType.empty()) o->addComponent<Rigidbody2D>()->bodyType = bodyType;
        auto* c = o->addComponent<BoxCollider2D>();
        c->isTrigger = trigger;
        c->size = size;
        return o;
    }

    World world;
};

}  // namespace engine::test
