// A river stage written as scene data: crocodiles, the snake spawner with its
// snake and eating-animation templates, and the siren load by name and run
// together as a stage would.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "croc_kit.h"
#include "engine/base/random.h"
#include "engine/components/sprite_renderer.h"
#include "engine/data/asset_library.h"
#include "engine/physics/register_physics.h"
#include "engine/runtime/engine_components.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/CrocControl.h"
#include "game/hazards/CrocCtrl.h"
#include "game/hazards/PoliceSfx.h"
#include "game/hazards/SnakeMan.h"
#include "game/hazards/register_crocs.h"

using namespace hazard_test;
using croc_test::CopyLog;

namespace {

class CrocRiverScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // Seeded before the scene loads, so that draws made by its components are the same in each
        // run.
        world.session().random().seed(3);
        engine::registerEngineComponents();
        engine::registerPhysicsComponents();
        lilyhop::registerCrocsComponents();
        library.attach(world);
        world.loadSceneNow("CrocRiver");
    }

    template <class T>
    T* comp(const char* path) {
        // Gives null for a missing object as well as a missing component, so one assertion on the
        // pointer covers both.
        engine::SceneObject* o = world.findByPath(path);
        return o ? o->getComponent<T>() : nullptr;
    }

    // Map entries keep their addresses as the map grows, so sprite pointers handed out earlier
    // stay valid; being declared first, the map also outlives the library and the world.
    std::map<std::string, engine::Sprite> sprites;
    engine::AssetLibrary library{LILYHOP_TEST_FIXTURES "/game/hazards/crocs",
                                 {.sprite =
                                      [this](std::string_view n) {
                                          // Creates the entry on the first request and returns the
                                          // same sprite for the same name afterwards.
                                          engine::Sprite& s = sprites[std::string(n)];
                                          s.name = n;
                                          return &s;
                                      },
                                  .sound = {}}};
    engine::World world;
    CopyLog copies{world};
};

TEST_F(CrocRiverScene, EditorFieldsLoadByName) {
    auto* croc = comp<lilyhop::CrocControl>("Croc");
    auto* mouth = comp<lilyhop::CrocCtrl>("MouthCroc");
    auto* snakes = comp<lilyhop::SnakeMan>("Snakes");
    auto* siren = comp<lilyhop::PoliceSfx>("Siren");
    ASSERT_TRUE(croc && mouth && snakes && siren);
    EXPECT_EQ(croc->sprite_CrocTeeth.name, "croc_teeth");
    EXPECT_FLOAT_EQ(croc->delay, 1);
    EXPECT_EQ(croc->dieObject.get(), world.findByPath("Croc/CrocJaws"));
    EXPECT_EQ(mouth->Sprt7.name, "mouth7");
    EXPECT_FLOAT_EQ(mouth->SprCgIntrl, 0.2f);
    EXPECT_EQ(mouth->DethMoth.get(), world.findByPath("MouthCroc/Mouth"));
    EXPECT_EQ(snakes->SpnP_RH.get(), world.findByPath("SnakeSpawnR"));
    EXPECT_EQ(snakes->Prf_snakeLeft.name, "SnakeLeft");
    EXPECT_TRUE(snakes->isRapidSpn);
    EXPECT_EQ(siren->SFX_Police.name, "SirenSound");
}

TEST_F(CrocRiverScene, ASnakeIsSentAcrossEatsTheFrogOnItsWayAndIsRemovedAtItsFarBorder) {
    world.session().record<lilyhop::AppManagerRecord>().isPlaying = true;
    // runWhile gives true when the condition turns false within the limit, so this asserts that a
    // snake appears within 3 s.
    ASSERT_TRUE(runWhile(
        world, [&] { return !world.findWithTag("SnakeKill"); }, 3));
    engine::SceneObject* snake = world.findWithTag("SnakeKill");
    // The snake removes itself during the run below, so it is followed through a reference that
    // becomes null.
    engine::ObjectRef ref = snake;
    const bool left = snake->name() == "SnakeLeft";
    const float dir = left ? -1 : 1;
    EXPECT_NEAR(snake->position().x, left ? 5.5f : -5.5f, 1e-4);
    EXPECT_NEAR(snake->position().z, 90, 1e-4);
    float lastX = snake->position().x;
    bool steady = true;  // moves only its own way, never wraps
    ASSERT_TRUE(runWhile(
        world,
        [&] {
            if (engine::SceneObject* s = ref.get()) {
                // Multiplying by the direction makes forward motion positive for both snakes, so
                // one test catches a step back or a wrap for either.
                steady &= (s->position().x - lastX) * dir >= -1e-5;
                lastX = s->position().x;
                return true;
            }
            return false;
        },
        12));
    EXPECT_TRUE(steady);
    // Removed 0.5 s after its collider (half width 0.4) met the far border's
    // (half width 0.25 at x = +-5), at 1.2 .. 2 units/s.
    const float entry = 5 - 0.25f - 0.4f;
    EXPECT_GE(lastX * dir, entry);
    EXPECT_LE(lastX * dir, entry + 0.5f * 2 + 0.1f);
    // It caught the frog at x = 0 on its way and left the eating animation there.
    ASSERT_EQ(copies.count("SnakeEat"), 1);
    const croc_test::Copy* eat = nullptr;
    for (const croc_test::Copy& c : copies.copies)
        if (c.name == "SnakeEat") eat = &c;
    // The animation stands on the side the snake came from: at +0.6 for one moving left and at
    // -0.6 for one moving right.
    EXPECT_NEAR(eat->at.x, -dir * 0.6f, 0.05f);
    EXPECT_NEAR(eat->at.y, 1, 1e-3);
}

TEST_F(CrocRiverScene, TheEatingAnimationRemovesItselfAfterItsSevenFrames) {
    world.session().record<lilyhop::AppManagerRecord>().isPlaying = true;
    ASSERT_TRUE(runWhile(
        world, [&] { return copies.count("SnakeEat") == 0; }, 8));
    const double made = world.time();
    engine::ObjectRef eat;
    // The copy is looked up by its object name, since the log's entry is only used here to learn
    // that it was made.
    world.forEachObject([&](engine::SceneObject& o) {
        if (o.name() == "SnakeEat") eat = &o;
    });
    ASSERT_TRUE(eat.get());
    world.frame(kFrame);
    EXPECT_EQ(eat->getComponent<engine::SpriteRenderer>()->sprite.name, "eat0");
    ASSERT_TRUE(runWhile(
        world, [&] { return eat.get() != nullptr; }, 2));
    // Seven pictures in 0.7 s are 0.1 s each.
    EXPECT_NEAR(world.time() - made, 0.7, 0.15);  // frames of 1/64 s round each step up
}

TEST_F(CrocRiverScene, CrocodilesAndTheSirenRunOnTheirOwnClocks) {
    bool mouthOpened = false;
    // The condition stays true, so this runs the full 8 s and returns false; the body only samples
    // the mouth.
    ASSERT_FALSE(runWhile(
        world,
        [&] {
            // Latched over all frames, because the mouth may have closed again by the end.
            mouthOpened |= world.findByPath("MouthCroc/Mouth")->activeSelf();
            return true;
        },
        8));
    EXPECT_TRUE(mouthOpened);  // within offset + 4 x 0.2 s
    // The jaws stay shut until 1 + 10 = 11 s, so they are still inactive at 8 s and active at the
    // 11.5 s check.
    EXPECT_FALSE(world.findByPath("Croc/CrocJaws")->activeSelf());
    EXPECT_EQ(copies.count("SirenSound"), 1);  // just over 5, 6 or 7 s
    runUntil(world, 11.5);                     // delay 1 + 10 s shut
    EXPECT_TRUE(world.findByPath("Croc/CrocJaws")->activeSelf());
    EXPECT_EQ(comp<engine::SpriteRenderer>("Croc")->sprite.name, "croc_teeth");
}

}  // namespace
