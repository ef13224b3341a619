// A river lane written as scene data: every hazard's editor fields load by
// name, and the lane comes alive as a stage would.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/components/audio_source.h"
#include "engine/components/image_widget.h"
#include "engine/data/asset_library.h"
#include "engine/physics/register_physics.h"
#include "engine/runtime/engine_components.h"
#include "game/hazards/GOctrl.h"
#include "game/hazards/RiverObjects.h"
#include "game/hazards/RockDisappear.h"
#include "game/hazards/SubmergeFX.h"
#include "game/hazards/UI_SnakeControl.h"
#include "game/hazards/register_hazards.h"
#include "game/hazards/turtControl.h"
#include "hazard_world.h"

using namespace hazard_test;

namespace {

// Loads the RiverLane scene from the fixture folder and reads its objects back by path. SetUp
// registers the engine, physics and hazard components and attaches the library before the load, so
// that the scene's component and asset names can be resolved. One test looks at the loaded fields
// before a frame has run, the other runs the world for three seconds and checks how the hazards
// behave together.
class RiverLaneScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerEngineComponents();
        engine::registerPhysicsComponents();
        lilyhop::registerHazardsComponents();
        library.attach(world);
        world.loadSceneNow("RiverLane");
    }
    // Makes a named sprite on the first request and returns the same one later. The pointers stay
    // valid as more names arrive, because a std::map does not move its elements.
    const engine::Sprite* sprite(std::string_view name) {
        engine::Sprite& s = sprites[std::string(name)];
        s.name = name;
        return &s;
    }
    template <class T>
    T* comp(const char* path) {
        engine::SceneObject* o = world.findByPath(path);
        return o ? o->getComponent<T>() : nullptr;
    }

    // Members are destroyed in reverse order: the world goes first, then the library, then the
    // sprites that its callback hands out.
    std::map<std::string, engine::Sprite> sprites;
    engine::AssetLibrary library{
        LILYHOP_TEST_FIXTURES "/game/hazards",
        {.sprite = [this](std::string_view n) { return sprite(n); }, .sound = {}}};
    engine::World world;
};

TEST_F(RiverLaneScene, EditorFieldsLoadByName) {
    auto* river = comp<lilyhop::RiverObjects>("Turtle");
    auto* turt = comp<lilyhop::turtControl>("Turtle");
    auto* fx = comp<lilyhop::SubmergeFX>("Pad");
    auto* rock = comp<lilyhop::RockDisappear>("Rock");
    auto* mover = comp<lilyhop::GOctrl>("Snake");
    auto* snake = comp<lilyhop::UI_SnakeControl>("Snake");
    // comp gives null for a missing object as well as for a missing component, so this stops the
    // test on a wrong path too, before the pointers are used.
    ASSERT_TRUE(river && turt && fx && rock && mover && snake);
    EXPECT_FLOAT_EQ(river->speed, 0.1f);
    EXPECT_TRUE(river->left);
    EXPECT_FLOAT_EQ(turt->delay, 1.5f);
    EXPECT_EQ(turt->dieObject.get(), world.findByPath("Turtle/TurtleKill"));
    EXPECT_EQ(turt->sprite_Dis5.name, "turtle_dive5");
    EXPECT_EQ(fx->smallerObj.get(), world.findByPath("Pad/PadSmall"));
    EXPECT_EQ(rock->mainRock.get(), world.findByPath("Rock/RockPicture"));
    EXPECT_EQ(rock->deathThing.get(), world.findByPath("Rock/RockKill"));
    EXPECT_FLOAT_EQ(rock->delay, 8);
    EXPECT_FALSE(mover->enabled());
    EXPECT_TRUE(mover->isRetro && mover->isLeftSnake && !mover->isRightSnake);
    EXPECT_TRUE(mover->Animte && mover->is4Sprt && !mover->is8Sprt);
    EXPECT_EQ(mover->Sprt_Egth.name, "snake3");
    EXPECT_FLOAT_EQ(mover->SprtCge4, 0.3f);
    EXPECT_FLOAT_EQ(snake->moveDelay, 2);
    EXPECT_EQ(snake->image3.name, "snake3");
}

TEST_F(RiverLaneScene, LaneComesAlive) {
    engine::SceneObject* turtle = world.findByPath("Turtle");
    engine::SceneObject* snake = world.findByPath("Snake");
    runUntil(world, 1);
    EXPECT_LT(turtle->position().x, 2);                                 // drifting left
    EXPECT_FALSE(world.findByPath("Turtle/TurtleKill")->activeSelf());  // kill zone off
    EXPECT_FALSE(world.findByPath("Pad/PadSmall")->activeSelf());
    EXPECT_FLOAT_EQ(snake->position().x, 5);  // the crossing snake still waits
    // The snake's moveDelay is 2 s, so it still stood at 5 after one second and has drifted for
    // about a second by now.
    runUntil(world, 3);
    EXPECT_LT(snake->position().x, 5);
    EXPECT_FLOAT_EQ(snake->localScale().x, 0.85f);  // borders 12 apart
    EXPECT_TRUE(comp<engine::AudioSource>("Snake")->enabled());
}

}  // namespace
