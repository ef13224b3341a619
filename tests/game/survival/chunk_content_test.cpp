// The shipped survival chunks as data: every chunk template the endless run
// copies has the shared structure (cur_BG root, six markers 1.9 apart, the
// copy trigger, the walls, five generated rows with all seven templates), the
// opening teaches in order (plain, then cars, river, snakes) and the rows
// speed up from the opening to the tail.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>

#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/gfx/sprite_asset.h"
#include "engine/sound/clip.h"
#include "game/register_components.h"
#include "game/survival/BG_Manag.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/Surv_ObjRwCtrl.h"
#include "survival_world.h"

namespace lilyhop {
namespace {

// Loads the real endless scene from the asset directory, with empty sprites and clips, and walks
// the list of chunk templates held by the frog. Each template is copied into the world and its
// structure checked at once. The same pass notes the first chunk with a car, a river and a snake
// and stores the mean row speed, and the order and speed checks after the loop work on those
// results.
class ChunkContent : public ::testing::Test {
  protected:
    // Component types are registered and the library attached before the load, because the scene
    // is found by name and its components are made from the registered types.
    void SetUp() override {
        registerGameComponents();
        engine::setLogToStderr(false);
        library.attach(world);
        world.loadSceneNow("Survival_Endless");
    }
    // The log switch takes no world, so it would otherwise stay off for later tests in the same
    // process.
    void TearDown() override { engine::setLogToStderr(true); }
    // Asking for a name creates its entry, and a map never moves its elements, so the pointers
    // handed to the library stay valid as more are added. Members are destroyed in reverse order,
    // so both maps outlive the library and the world.
    std::map<std::string, engine::Sprite> sprites;
    std::map<std::string, engine::AudioClip> clips;
    engine::AssetLibrary library{
        LILYHOP_ASSET_DIR,
        {.sprite = [this](std::string_view n) { return &sprites[std::string(n)]; },
         .sound = [this](std::string_view n) { return &clips[std::string(n)]; }}};
    engine::World world;
};

TEST_F(ChunkContent, EveryChunkHasTheSharedStructureAndTheOpeningTeachesInOrder) {
    engine::SceneObject* frogObject = world.findWithTag("Player");
    ASSERT_NE(frogObject, nullptr);
    const Frg_Surv* frog = frogObject->getComponent<Frg_Surv>();
    // The ranges at the end run up to index 24, so the count must hold before they are used.
    ASSERT_EQ(frog->BG_List.size(), 24u);
    int firstCar = -1, firstRiver = -1, firstSnake = -1;
    std::vector<double> meanPush;
    for (std::size_t n = 0; n < frog->BG_List.size(); ++n) {
        SCOPED_TRACE(frog->BG_List[n].name);
        // Copies are placed at heights 100, 200 and so on, well apart, since a chunk's markers
        // reach only 11.4 above its root.
        engine::SceneObject* chunk =
            engine::instantiate(world, frog->BG_List[n], {0, 100.0f * (n + 1), 0});
        ASSERT_NE(chunk, nullptr);
        EXPECT_EQ(chunk->tag(), "cur_BG");
        EXPECT_EQ(chunk->localScale().y, 1);
        const BG_Manag* m = chunk->getComponent<BG_Manag>();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->jmpPosit.size(), 6u);
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(m->jmpPosit[k]->localPosition().y, 1.9f * (k + 1), 1e-4f);
        int copyTriggers = 0, walls = 0;
        for (const engine::SceneObject* child : chunk->children()) {
            copyTriggers += child->compareTag("BG");
            walls += child->compareTag("Kill");
        }
        EXPECT_EQ(copyTriggers, 1);
        EXPECT_EQ(walls, 2);
        ASSERT_EQ(m->rwLst.size(), 5u);
        double push = 0;
        for (const engine::ObjectRef& rowRef : m->rwLst) {
            const Surv_ObjRwCtrl* row = rowRef->getComponent<Surv_ObjRwCtrl>();
            ASSERT_NE(row, nullptr);
            for (const engine::TemplateRef* t :
                 {&row->rvrObj0, &row->rvrObj1, &row->rvrObj2, &row->rvrObj3, &row->rvrObj4,
                  &row->rvrObj5, &row->rvrObj6})
                EXPECT_TRUE(*t) << rowRef->name();
            // A value of -1 means not seen yet, so only the first chunk of each kind is kept.
            if (row->isCa && firstCar < 0) firstCar = static_cast<int>(n);
            if (row->isRvr && firstRiver < 0) firstRiver = static_cast<int>(n);
            if (row->isSnak && firstSnake < 0) firstSnake = static_cast<int>(n);
            push += row->sped;
        }
        meanPush.push_back(push / 5);
    }
    // Requiring more than 0 rejects both a kind that never appeared and a car in chunk 0; the
    // strict chain then does the same for rivers and snakes.
    EXPECT_TRUE(firstCar > 0 && firstCar < firstRiver && firstRiver < firstSnake && firstSnake < 15)
        << firstCar << " " << firstRiver << " " << firstSnake;
    // The end index is left out: mean(0, 5) averages chunks 0 to 4, and the tail from 15 covers
    // nine chunks, hence the division by the range's own length.
    auto mean = [&](int from, int to) {
        return std::accumulate(meanPush.begin() + from, meanPush.begin() + to, 0.0) / (to - from);
    };
    EXPECT_LT(mean(0, 5), mean(5, 10));
    EXPECT_LT(mean(5, 10), mean(10, 15));
    EXPECT_LT(mean(10, 15), mean(15, 24));
}

}  // namespace
}  // namespace lilyhop
