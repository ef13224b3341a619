// The machines as scene data: every type, editor field and operation is found
// by name, a yard written as a scene loads its fields, and it comes alive.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/data/asset_library.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/runtime/engine_components.h"
#include "game/effects/register_effects.h"
#include "game/hazards/Dino_Controller.h"
#include "game/hazards/NewTrale.h"
#include "game/hazards/TankFre.h"
#include "game/hazards/TankManager.h"
#include "game/hazards/TrailEffect.h"
#include "game/hazards/UFOmovement.h"
#include "game/hazards/register_machines.h"
#include "tank_machine_kit.h"

using namespace machine_test;

namespace {

// Checks the machine components through the name-based path that scene data uses. The first test
// looks types, fields and methods up in the component registry. The fixture then registers the
// component sets, attaches the asset library and loads the MachineYard scene, in that order, and
// its tests find objects by path and read typed components from them. One of them compares loaded
// values without running a frame; the other runs ten seconds and looks at shells, saucer flights
// and trail dots.
TEST(MachinesRegistration, TypesFieldsAndOperationsAreFoundByName) {
    struct Case {
        const char* type;
        std::vector<std::string> fields;
        std::vector<std::string> methods;
    } cases[] = {
        {"TankManager",
         {"isMoveRight", "isMoveLeft", "bullet", "firePosition"},
         {"turnOffAnimator"}},
        {"TankFre", {"spnPosit", "prf_TnkBlt"}, {}},
        {"TankBllt", {"lftFre"}, {}},
        {"UFOmovement",
         {"attackPosition0", "attackPosition1", "attackPosition2", "attackPosition3",
          "attackPosition4", "attackPosition5", "attackPosition6", "attackPosition7",
          "attackPostionList", "minimumTime", "maximumTime", "startMovingDelay", "weaponObject",
          "SFX_Object", "SFX_UfoRemove"},
         {"allowMovement", "StartPingPongEffect", "moveUFO", "turnOnWeapons", "turnOffWeapons"}},
        {"TrailEffect",
         {"Prf_TrailObject", "color0", "color1", "color2", "isPlayerFire", "isUFOFire",
          "isAlienFire"},
         {}},
        {"NewTrale", {"pref_Trale", "Inter"}, {}},
        {"Dino_Controller",
         {"jmpTme", "spri0", "spri1", "spri2", "SFX_DinoJump", "jumpAmtReference", "Prf_Skull"},
         {"showSprite1", "showSprite2", "showSprite0", "RestartRestingAnim"}},
    };
    // When the whole suite runs in one process, the fixture's SetUp repeats this call for each of
    // its tests, so registration has to tolerate being repeated.
    lilyhop::registerMachinesComponents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const engine::ComponentType* type = engine::componentRegistry().find(c.type);
        // Ends the whole test on a missing type, because the checks below dereference the pointer;
        // later rows of the table then go unchecked.
        ASSERT_NE(type, nullptr);
        // Equal counts together with a successful lookup of each listed name mean that nothing
        // outside the list is registered, so a new field has to be added to the table too.
        EXPECT_EQ(type->fields.size(), c.fields.size());
        for (const std::string& f : c.fields) EXPECT_NE(type->findField(f), nullptr) << f;
        EXPECT_EQ(type->methods.size(), c.methods.size());
        for (const std::string& m : c.methods) EXPECT_NE(type->findMethod(m), nullptr) << m;
    }
}

class MachineYardScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerEngineComponents();
        engine::registerPhysicsComponents();
        lilyhop::registerMachinesComponents();
        library.attach(world);
        world.loadSceneNow("MachineYard");
    }
    // operator[] creates the entry on first use, and std::map never moves its nodes, so the
    // returned pointer stays valid while more sprites are added. Asking for the same name again
    // gives the same sprite.
    const engine::Sprite* sprite(std::string_view name) {
        engine::Sprite& s = sprites[std::string(name)];
        s.name = name;
        return &s;
    }
    // A path that finds no object gives null instead of a crash here, so callers assert the result
    // before they dereference it.
    template <class T>
    T* comp(const char* path) {
        engine::SceneObject* o = world.findByPath(path);
        return o ? o->getComponent<T>() : nullptr;
    }

    // Declared before library and world, so it is destroyed after them and the sprite pointers
    // handed out remain valid for as long as they exist.
    std::map<std::string, engine::Sprite> sprites;
    engine::AssetLibrary library{
        LILYHOP_TEST_FIXTURES "/game/hazards",
        {.sprite = [this](std::string_view n) { return sprite(n); }, .sound = {}}};
    engine::World world;
};

TEST_F(MachineYardScene, EditorFieldsLoadByName) {
    auto* tank = comp<lilyhop::TankManager>("Tank");
    auto* gun = comp<lilyhop::TankFre>("Gun");
    auto* ufo = comp<lilyhop::UFOmovement>("Saucer");
    auto* dots = comp<lilyhop::TrailEffect>("Saucer");
    auto* pieces = comp<lilyhop::NewTrale>("Saucer");
    auto* dino = comp<lilyhop::Dino_Controller>("Dino");
    ASSERT_TRUE(tank && gun && ufo && dots && pieces && dino);
    EXPECT_TRUE(tank->isMoveLeft && !tank->isMoveRight);
    EXPECT_EQ(tank->bullet.name, "MachineShell");
    EXPECT_EQ(tank->firePosition.get(), world.findByPath("Tank/Muzzle"));
    EXPECT_EQ(gun->spnPosit.get(), world.findByPath("Gun/Muzzle"));
    EXPECT_EQ(gun->prf_TnkBlt.name, "MachineShell");
    EXPECT_EQ(ufo->attackPosition7.get(), world.findByPath("Spots/A7"));
    EXPECT_FLOAT_EQ(ufo->minimumTime, 0.75f);
    EXPECT_FLOAT_EQ(ufo->maximumTime, 1.25f);
    EXPECT_FLOAT_EQ(ufo->startMovingDelay, 1.5f);
    EXPECT_EQ(ufo->weaponObject.get(), world.findByPath("Saucer/Beam"));
    EXPECT_EQ(ufo->SFX_Object.get(), world.findByPath("Saucer/Hum"));
    EXPECT_EQ(ufo->SFX_UfoRemove.name, "MachineGone");
    EXPECT_FLOAT_EQ(dots->color2.a, 0.5f);
    EXPECT_TRUE(dots->isUFOFire && !dots->isPlayerFire && !dots->isAlienFire);
    EXPECT_FLOAT_EQ(pieces->Inter, 0.2f);
    EXPECT_FLOAT_EQ(dino->jmpTme, 0.3f);
    EXPECT_EQ(dino->spri2.name, "dino2");
    EXPECT_EQ(dino->jumpAmtReference.get(), world.findByPath("DinoTop"));
}

TEST_F(MachineYardScene, YardComesAlive) {
    hazard_test::runFor(world, 10);
    // Shells from the tank and the gun fly to the left with a slight climb.
    int shells = 0;
    world.forEachObject([&](engine::SceneObject& o) {
        if (o.name() != "MachineShell") return;
        ++shells;
        auto* rb = o.getComponent<engine::Rigidbody2D>();
        // ASSERT returns from the lambda, not from the test: a shell without a body is reported
        // and the walk goes on with the next object.
        ASSERT_NE(rb, nullptr);
        EXPECT_LT(rb->velocity().x, 0);
        EXPECT_GT(rb->velocity().y, 0);
    });
    // Ten seconds cover both first shots: the tank fires after 7 s at the latest and the gun one
    // frame after 9 s at the latest.
    EXPECT_GE(shells, 2);
    auto* ufo = comp<lilyhop::UFOmovement>("Saucer");
    ASSERT_NE(ufo, nullptr);
    EXPECT_EQ(ufo->attackPostionList.size(), 8u);
    // The longest possible first round is 1.5 s delay, 1.25 s flight, 0.1 s pause and 2 s hover,
    // so the second flight starts before 5 s. The saucer cannot be gone yet either, since it is
    // removed 8 s after its fourth flight starts.
    EXPECT_GE(ufo->moveCounter, 2);
    EXPECT_TRUE(world.findByPath("Saucer/Hum")->activeSelf());
    // Dots of a saucer trail last at most 0.25 s: about 16 frames' worth at a time.
    const int dots = countNamed(world, "MachineDot");
    EXPECT_GE(dots, 6);
    EXPECT_LE(dots, 18);
}

}  // namespace
