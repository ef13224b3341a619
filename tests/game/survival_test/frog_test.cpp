// The test frog: judged landings, death by a missed hop or a kill object, the
// scene reload, the quick-series landing sounds and the follow camera.
#include <gtest/gtest.h>

#include <cmath>

#include "test_field.h"

namespace lilyhop::testing {
namespace {

constexpr float kRowGap = 1.3f;
constexpr engine::Vec2 kDrift{1.5f, 0};

TEST(SurvTestFrog, AMissedHopKillsTheFrog0301sAfterItStartedAndTheSceneReloads) {
    TestField f;
    f.world.createObject("GameManager")->addComponent<Surv_AppManager>();
    f.addFrog({0, -kRowGap, 10});
    f.buttons.Up = true;
    f.step();  // the hop starts in this frame
    f.runFor(0.29f);
    ASSERT_NE(f.frog(), nullptr) << "no death before the hop is judged";
    f.runFor(0.015f);
    EXPECT_EQ(f.frog(), nullptr);
    EXPECT_FALSE(Surv_AppManagerDeath::in(f.world.session()).hsDie)
        << "the manager takes the death in its next frame";
    ASSERT_EQ(f.loads.size(), 1u);
    EXPECT_EQ(f.loads[0], "Survival_Test");
}

TEST(SurvTestFrog, ASidewaysHopThatEndsOffEveryDiskAlsoKills) {
    TestField f;
    f.addDrifter("Plat_2pt", {0, 0, 10}, kDrift);
    f.addFrog({0, -kRowGap, 10});
    f.hop(f.buttons.Up, 0.5f);
    ASSERT_NE(f.frog(), nullptr);
    f.hop(f.buttons.Right, 0.4f);
    EXPECT_EQ(f.frog(), nullptr);
    EXPECT_TRUE(Surv_AppManagerDeath::in(f.world.session()).hsDie);
}

TEST(SurvTestFrog, LandingOnADiskRidesItSquashesBothAndFlashesTheOppositeNumber) {
    struct Case {
        const char* tag;
        const char* flash;
    };
    for (const Case c :
         {Case{"Plat_1pt", "Flash3"}, Case{"Plat_2pt", "Flash2"}, Case{"Plat_3pt", "Flash1"}}) {
        SCOPED_TRACE(c.tag);
        TestField f;
        engine::SceneObject* disk = f.addDrifter(c.tag, {0, 0, 10}, kDrift);
        f.addFrog({0, -kRowGap, 10});
        f.hop(f.buttons.Up, 0.6f);
        ASSERT_NE(f.frog(), nullptr) << "the hop ended on a disk";
        auto* body = f.frog()->getComponent<engine::Rigidbody2D>();
        EXPECT_FLOAT_EQ(body->velocity().x, kDrift.x);
        EXPECT_FALSE(disk->getComponent<engine::BoxCollider2D>()->enabled());
        EXPECT_NEAR(disk->localScale().x, 0.91f, 1e-3f);
        EXPECT_NEAR(f.frog()->localScale().x, FrgMain_Surv::kRestScaleX, 1e-4f);
        EXPECT_NEAR(f.frog()->localScale().y, FrgMain_Surv::kRestScaleY, 1e-4f);
        EXPECT_EQ(f.log.count(c.flash), 1);
        EXPECT_EQ(f.log.count("Flash1") + f.log.count("Flash2") + f.log.count("Flash3"), 1);
        ASSERT_EQ(disk->children().size(), 1u) << "the flash rides on the disk";
        // The frog drifts with the disk: it keeps its place on it.
        const float onDisk = f.frog()->position().x - disk->position().x;
        f.runFor(1.0f);
        EXPECT_NEAR(f.frog()->position().x - disk->position().x, onDisk, 1e-3f);
    }
}

TEST(SurvTestFrog, AKillObjectEndsTheHopAtOnce) {
    TestField f;
    f.addDrifter("RoadKill", {0, 0, 10}, kDrift, {1.4f, 0.6f});
    f.addFrog({0, -kRowGap, 10});
    f.hop(f.buttons.Up, 0.25f);
    EXPECT_EQ(f.frog(), nullptr);
    EXPECT_TRUE(Surv_AppManagerDeath::in(f.world.session()).hsDie);
}

// A column of wide disks, one per row, all drifting alike (wide, since the
// frog falls a little behind its column at every hop: it stands still from
// the hop until it lands).
void addColumn(TestField& f, int rows) {
    for (int k = 0; k < rows; ++k)
        f.addDrifter("Plat_1pt", {0, kRowGap * k, 10}, kDrift, {8, 0.9f});
}

TEST(SurvTestFrog, FourQuickHopsLandWithCounters2012AndALaterSeriesStartsAfresh) {
    TestField f;
    addColumn(f, 6);
    f.addFrog({0, -kRowGap, 10});
    // The lock opens 0.46 s after a forward hop; a hop every 0.5 s is as quick as it gets.
    for (int hop = 0; hop < 4; ++hop) f.hop(f.buttons.Up, 0.5f);
    EXPECT_EQ(f.landings(), (std::vector<int>{2, 0, 1, 2}));
    // The window of 2 s from the series' first hop has run out; the next
    // series gets a whole window of its own and starts at 2 again, then 0.
    f.runFor(1.0f);
    for (int hop = 0; hop < 2; ++hop) f.hop(f.buttons.Up, 0.5f);
    EXPECT_EQ(f.landings(), (std::vector<int>{2, 0, 1, 2, 2, 0}));
}

TEST(SurvTestFrog, TheCameraStaysStillForTwoForwardHopsAndFollowsFromTheThird) {
    TestField f;
    engine::SceneObject* camera = f.addCamera(5.3f, 4);
    addColumn(f, 5);
    f.addFrog({0, -kRowGap, 10});
    f.runFor(0.2f);  // the camera finds the frog
    for (int hop = 0; hop < 2; ++hop) {
        f.hop(f.buttons.Up, 0.5f);
        EXPECT_FALSE(camFllwFollow::in(f.world.session()).cnFoll);
        EXPECT_FLOAT_EQ(camera->position().y, 5.3f);
    }
    f.buttons.Up = true;
    f.step();
    EXPECT_TRUE(camFllwFollow::in(f.world.session()).cnFoll)
        << "set in the frame of the third forward hop";
    // The camera takes the frog's height in its per-frame step, before the
    // hop's tween moves the frog on in that frame.
    for (int frame = 0; frame < 60; ++frame) {
        const float frogY = f.frog()->position().y;
        f.step();
        EXPECT_FLOAT_EQ(camera->position().y, frogY + 4);
        EXPECT_FLOAT_EQ(camera->position().x, 0);
    }
}

TEST(SurvTestFrog, FlagsWaitWhileTheLockIsClosedAndSidewaysHopsDoNotScore) {
    TestField f;
    f.addDrifter("Plat_1pt", {0, 0, 10}, {0.5f, 0});
    f.addDrifter("Plat_2pt", {-1.6f, 0, 10}, {0.5f, 0});
    f.addFrog({0, -kRowGap, 10});
    f.buttons.Up = true;
    f.step();
    f.buttons.Left = true;  // arrives during the hop
    f.runFor(0.4f);
    EXPECT_TRUE(f.buttons.Left) << "kept until the lock opens";
    f.runFor(0.8f);
    EXPECT_FALSE(f.buttons.Left);
    ASSERT_NE(f.frog(), nullptr) << "the left hop ended on the second disk";
    EXPECT_EQ(f.scoreRecord.presentScore, 1);
    EXPECT_TRUE(f.rows.genNewRw) << "the forward hop asked for a row";
    EXPECT_FLOAT_EQ(f.frog()->euler().z, 0) << "faces up again after the sideways hop";
}

}  // namespace
}  // namespace lilyhop::testing
