// The endless run's ramp: chunks copied past the opening carry a ramp level
// that makes their rows faster (and their car rows fuller); the opening and
// the survival stages are never ramped.
#include "game/survival/endless_ramp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/gfx/sprite_asset.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/sound/clip.h"
#include "game/register_components.h"
#include "game/survival/BG_Manag.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/Surv_ObjRwCtrl.h"
#include "survival_world.h"

namespace lilyhop {
namespace {

TEST(EndlessRamp, GrowsByLevelUpToItsCaps) {
    struct Case {
        int level;
        float speed;
        double car;
    } cases[] = {{-1, 1, 0},      {0, 1, 0},    {1, 1.05f, 0.03},
                 {10, 1.5f, 0.3}, {20, 2, 0.5}, {50, 2, 0.5}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(EndlessRamp::speedScale(c.level), c.speed) << c.level;
        EXPECT_DOUBLE_EQ(EndlessRamp::extraCarChance(c.level), c.car) << c.level;
    }
}

TEST(EndlessRamp, ChunksCopiedPastTheOpeningAreRampedAndTheirRowsFaster) {
    registerGameComponents();
    engine::setLogToStderr(false);
    std::map<std::string, engine::Sprite> sprites;
    std::map<std::string, engine::AudioClip> clips;
    engine::AssetLibrary library{
        LILYHOP_ASSET_DIR,
        {.sprite = [&](std::string_view n) { return &sprites[std::string(n)]; },
         .sound = [&](std::string_view n) { return &clips[std::string(n)]; }}};
    engine::World world;
    library.attach(world);
    world.loadSceneNow("Survival_Endless");
    testing::runSurv(world, 0.05f);
    Frg_Surv* frog = world.findWithTag("Player")->getComponent<Frg_Surv>();
    ASSERT_NE(frog, nullptr);
    const std::vector<engine::SceneObject*> before = world.findAllWithTag("cur_BG");

    // Each touch of a copy trigger copies the next chunk: 15 opening chunks,
    // then ramp levels 1, 2, ... 10.
    std::vector<engine::SceneObject*> copies;
    for (int n = 0; n < 25; ++n) {
        engine::SceneObject& trigger = *world.createObject("Copy" + std::to_string(n));
        trigger.setTag("BG");
        auto* box = trigger.addComponent<engine::BoxCollider2D>();
        frog->onTriggerEnter(*box);
        for (engine::SceneObject* c : world.findAllWithTag("cur_BG"))
            if (std::find(before.begin(), before.end(), c) == before.end() &&
                std::find(copies.begin(), copies.end(), c) == copies.end())
                copies.push_back(c);
    }
    ASSERT_EQ(copies.size(), 25u);
    std::map<const Surv_ObjRwCtrl*, float> taught;
    for (engine::SceneObject* c : copies)
        for (const engine::ObjectRef& row : c->getComponent<BG_Manag>()->rwLst)
            if (auto* r = row->getComponent<Surv_ObjRwCtrl>()) taught[r] = r->sped;
    testing::runSurv(world, 0.05f);  // the chunks' speed pass runs at 0.013 s

    for (std::size_t n = 0; n < copies.size(); ++n) {
        SCOPED_TRACE(n);
        const BG_Manag* m = copies[n]->getComponent<BG_Manag>();
        const int level = n < 15 ? 0 : int(n) - 14;
        EXPECT_EQ(m->level, level);
        for (const engine::ObjectRef& row : m->rwLst) {
            const auto* r = row->getComponent<Surv_ObjRwCtrl>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->level, level);
            // The neighbour rule adds at most 0.005 before the ramp scales.
            EXPECT_GE(r->sped, taught[r] * EndlessRamp::speedScale(level) - 1e-6f);
            EXPECT_LE(r->sped, (taught[r] + 0.005f) * EndlessRamp::speedScale(level) + 1e-6f);
        }
    }
    engine::setLogToStderr(true);
}

}  // namespace
}  // namespace lilyhop
