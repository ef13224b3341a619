// The row generator, the rows of three disks and the kill objects between
// them, on the fixture scene "Rows" (wrap borders at x = -6 and +6, rows
// 1.3 apart from y = 0, fixture disks of 0.0002 kg: a push of p moves them at
// p x 0.02 s / 0.0002 kg = 100 p units per second).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/data/asset_library.h"
#include "engine/runtime/engine_components.h"
#include "game/survival/ObjGen.h"
#include "game/survival/ObjRowCtrller.h"
#include "game/survival/Surv_DethObj.h"
#include "test_field.h"

namespace lilyhop::testing {
namespace {

constexpr float kSpeedPerPush = 100;

class RowsScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both registrations come before the load, so that the component types are known when the
        // scene's objects are built.
        engine::registerEngineComponents();
        registerSurvivalTestComponents();
        // Seeded ahead of the load, so that draws made from the load onwards repeat from run to
        // run.
        world.session().random().seed(7);
        library.attach(world);
        world.loadSceneNow("Rows");
    }
    void runFor(float seconds) { run(world, seconds, kSurvFrame); }
    // Looks at root objects alone, in the world's order. The tests rely on that order: index 0 is
    // the row at y 0, and a newly generated row comes last.
    std::vector<engine::SceneObject*> rows() const {
        std::vector<engine::SceneObject*> out;
        for (engine::SceneObject* o : world.roots())
            if (o->getComponent<ObjRowCtrller>()) out.push_back(o);
        return out;
    }
    // Keeps the order of the slots in `objs`, which the laying test compares, and leaves out empty
    // slots, so the result can hold fewer than three disks.
    static std::vector<engine::SceneObject*> disks(const engine::SceneObject& row) {
        std::vector<engine::SceneObject*> out;
        for (const engine::ObjectRef& d : row.getComponent<ObjRowCtrller>()->objs)
            if (d) out.push_back(d.get());
        return out;
    }

    // Declared before `world`, so it is destroyed after it and the attached library outlives the
    // world.
    engine::AssetLibrary library{LILYHOP_TEST_FIXTURES "/game/survival_test", {}};
    engine::World world;
};

TEST_F(RowsScene, TenRowsAlternateFromARightMovingOneAndTheSpawnPointSitsOneRowBelow) {
    const auto made = rows();
    // No frame has run yet: the ten rows and the moved spawn point must be there as soon as the
    // scene is loaded.
    ASSERT_EQ(made.size(), 10u);
    for (std::size_t k = 0; k < made.size(); ++k) {
        EXPECT_FLOAT_EQ(made[k]->position().y, 1.3f * k);
        EXPECT_FLOAT_EQ(made[k]->position().z, 90);
        EXPECT_EQ(made[k]->getComponent<ObjRowCtrller>()->lft, k % 2 == 1) << "row " << k;
    }
    const engine::Vec3 spawn = world.findByPath("Spawn")->position();
    EXPECT_FLOAT_EQ(spawn.x, 0);
    EXPECT_FLOAT_EQ(spawn.y, -1.3f);
    EXPECT_FLOAT_EQ(spawn.z, 10);

    // The flag is a one-shot request: a single frame must both clear it and add exactly one row,
    // at 10 x 1.3 = 13.
    world.session().record<ObjGenRecord>().genNewRw = true;
    world.frame(kSurvFrame);
    EXPECT_FALSE(world.session().record<ObjGenRecord>().genNewRw);
    ASSERT_EQ(rows().size(), 11u);
    EXPECT_NEAR(rows().back()->position().y, 13.0f, 1e-4f);
    EXPECT_FALSE(rows().back()->getComponent<ObjRowCtrller>()->lft) << "row 10 moves right";
}

TEST_F(RowsScene, ThreeDisksAreLaidFromTheBorderTheRowMovesFromAndSlideAtItsPush) {
    world.frame(kSurvFrame);  // the rows start: disks made, laid and pushed
    const auto made = rows();
    // A right-moving row lays from the right border leftwards, a left-moving
    // one from the left border rightwards; the first disk, on the border it
    // drifts towards, wraps to the other border at once.
    std::vector<float> right, left;
    // Three disks share the 12 units between the borders, so they lie 4 apart. Row 0 lays 6, 2, -2
    // and the 6 wraps to -6; row 1 lays -6, -2, 2 and the -6 wraps to 6. The exact comparison
    // works only because the disks have not begun to slide after this one frame.
    for (engine::SceneObject* d : disks(*made[0])) right.push_back(d->position().x);
    for (engine::SceneObject* d : disks(*made[1])) left.push_back(d->position().x);
    EXPECT_EQ(right, (std::vector<float>{-6, 2, -2}));
    EXPECT_EQ(left, (std::vector<float>{6, -2, 2}));

    // 0.1 s is 30 frames, or five physics steps of 0.02 s, enough for the push to show up as
    // velocity.
    runFor(0.1f);
    for (engine::SceneObject* row : made) {
        const ObjRowCtrller& ctl = *row->getComponent<ObjRowCtrller>();
        EXPECT_GE(ctl.sped, ObjRowCtrller::kMinSped);
        EXPECT_LE(ctl.sped, ObjRowCtrller::kMaxSped);
        ASSERT_EQ(disks(*row).size(), 3u);
        for (engine::SceneObject* d : disks(*row)) {
            EXPECT_EQ(d->parent(), row);
            // A push of 0.01, for example, must give 1 unit per second, negative in a row that
            // moves left.
            EXPECT_NEAR(d->getComponent<engine::Rigidbody2D>()->velocity().x,
                        (ctl.lft ? -1 : 1) * ctl.sped * kSpeedPerPush, 1e-3f);
        }
    }
}

TEST_F(RowsScene, KillObjectsSitMidwayBetweenDisksAndDriftWithThemAcrossTheWrap) {
    runFor(0.1f);
    for (engine::SceneObject* row : rows()) {
        std::vector<float> xs;
        for (engine::SceneObject* d : disks(*row)) xs.push_back(d->position().x);
        const auto kills = row->getComponentsInChildren<Surv_DethObj>();
        ASSERT_EQ(kills.size(), 3u);
        // Gaps are 4 wide in a 12-unit loop; each kill object is 2 from the
        // nearest disk on either side.
        for (Surv_DethObj* k : kills) {
            const float x = k->object().position().x;
            float nearest = 99;
            for (float d : xs) {
                // Distance is measured around the loop, since the nearest disk may be across the
                // border. A kill object at -4 and a disk at 6 are 10 apart directly, but 12 - 10 =
                // 2 apart through the wrap.
                float gap = std::fmod(std::abs(x - d), 12.0f);
                nearest = std::min(nearest, std::min(gap, 12 - gap));
            }
            EXPECT_NEAR(nearest, 2, 0.05f) << row->name() << " kill at " << x;
            EXPECT_FLOAT_EQ(k->object().getComponent<engine::Rigidbody2D>()->velocity().x,
                            disks(*row)[0]->getComponent<engine::Rigidbody2D>()->velocity().x);
        }
    }
    // Long enough for every row to wrap at least once: all stay inside the
    // borders and keep their spacing.
    runFor(13);
    // At a push of 0.005 a disk moves 0.5 units per second, so 13 s carry it 6.5 units, more than
    // the 4-unit spacing.
    for (engine::SceneObject* row : rows()) {
        for (engine::SceneObject* d : disks(*row)) {
            // The extra 0.05 allows for one physics step past the border before the wrap: a push
            // of 0.02 gives 2 units per second, or 0.04 in 0.02 s.
            EXPECT_GE(d->position().x, -6.05f);
            EXPECT_LE(d->position().x, 6.05f);
        }
        for (Surv_DethObj* k : row->getComponentsInChildren<Surv_DethObj>()) {
            const float x = k->object().position().x;
            EXPECT_GE(x, -6.05f);
            EXPECT_LE(x, 6.05f);
            float nearest = 99;
            for (engine::SceneObject* d : disks(*row)) {
                float gap = std::fmod(std::abs(x - d->position().x), 12.0f);
                nearest = std::min(nearest, std::min(gap, 12 - gap));
            }
            EXPECT_NEAR(nearest, 2, 0.1f) << row->name();
        }
    }
}

TEST_F(RowsScene, ARowMoreThanSevenBelowTheFrogIsRemovedWithItsDisksAndKillObjects) {
    // A bare object with the tag is enough here; the frog's own component is not needed for rows
    // to be removed.
    engine::SceneObject* frog = world.createObject("Frog");
    frog->setTag("Player");
    frog->setPosition({0, 6.9f, 0});  // row 0 at y 0 is 6.9 below
    runFor(0.1f);
    ASSERT_EQ(rows().size(), 10u);
    // Row 0 is now 7.1 below and over the limit, while row 1 at y 1.3 is only 5.8 below and has to
    // stay.
    frog->setPosition({0, 7.1f, 0});
    world.frame(kSurvFrame);
    world.frame(kSurvFrame);
    EXPECT_EQ(rows().size(), 9u);
    // Ten rows with three kill objects each make 30; losing one row leaves 27.
    EXPECT_EQ(world.findAllWithTag("RoadKill").size(), 27u);
}

TEST(SurvTestRowSpeed, LevelFlagsNarrowThePushAndTheHighestSetWins) {
    struct Case {
        bool l1, l2, l3, l4, l5;
        float low, high;
    };
    // With no flag set the whole range applies. The last case sets levels 1 and 3 together and
    // expects the range of level 3, so ranges are neither merged nor taken from the first flag
    // found.
    const Case cases[] = {
        {false, false, false, false, false, 0.005f, 0.02f},
        {true, false, false, false, false, 0.007f, 0.009f},
        {false, true, false, false, false, 0.009f, 0.015f},
        {false, false, true, false, false, 0.015f, 0.017f},
        {false, false, false, true, false, 0.017f, 0.019f},
        {false, false, false, false, true, 0.019f, 0.021f},
        {true, false, true, false, false, 0.015f, 0.017f},
    };
    for (const Case& c : cases) {
        const auto [low, high] = ObjRowCtrller::spedRange(c.l1, c.l2, c.l3, c.l4, c.l5);
        EXPECT_FLOAT_EQ(low, c.low);
        EXPECT_FLOAT_EQ(high, c.high);
    }
}

TEST_F(RowsScene, ARowWithALevelDrawsItsPushFromThatLevel) {
    engine::AssetLibrary& lib = library;
    // One row could land in the level's range by luck, since 0.017 to 0.019 also lies inside the
    // range used without a level; twenty draws make that very unlikely.
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject* row = engine::instantiate(
            world, engine::TemplateRef{"RowL", &lib.templ("RowL")}, {0, 50, 90});
        // Must be set before the row's first frame, because that is when the row starts and draws
        // its push. A flag set later would not affect `sped`.
        row->getComponent<ObjRowCtrller>()->lvl4 = true;
        world.frame(kSurvFrame);
        const float sped = row->getComponent<ObjRowCtrller>()->sped;
        EXPECT_GE(sped, 0.017f);
        EXPECT_LE(sped, 0.019f);
        world.destroy(row);
    }
}

}  // namespace
}  // namespace lilyhop::testing
