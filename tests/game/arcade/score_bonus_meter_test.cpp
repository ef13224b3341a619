// The bonus meter: requests fill it, it drains in 15 s, a full meter turns
// the bonus on with its label and a short-lived text.
#include <gtest/gtest.h>

#include "engine/components/slider.h"
#include "engine/core/world.h"
#include "game/arcade/MultiScoreManager.h"
#include "game/arcade/shared_state.h"
#include "popup_test_kit.h"

namespace lilyhop {
namespace {

using showtest::countNamed;
using showtest::runFor;

constexpr float kDt = 0.01f;

class BonusMeterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.session().record<MultiScoreManagerRecord>().plusMulti = false;
        world.session().record<MultiScoreManagerRecord>().multiIsAlive =
            true;  // left over: start clears it
        meter = world.createObject("Meter")->addComponent<engine::Slider>();
        meter->setValue(0.7f);
        label = world.createObject("X3Label");
        manager = world.createObject("Manager")->addComponent<MultiScoreManager>();
        manager->slideObject = meter;
        manager->TEXT_X3isActive = label;
        manager->TEXT_X3Bonus = kit.make("X3Text", "Untagged", true);
        manager->SFX_MultiIsAlive = kit.make("X3Sound");
    }
    void TearDown() override {
        world.session().record<MultiScoreManagerRecord>().plusMulti = false;
        world.session().record<MultiScoreManagerRecord>().multiIsAlive = false;
    }
    // Raises requests frame by frame until the bonus turns on; returns the requests.
    int fill() {
        int requests = 0;
        while (!world.session().record<MultiScoreManagerRecord>().multiIsAlive && requests < 20) {
            if (!world.session().record<MultiScoreManagerRecord>().plusMulti) {
                world.session().record<MultiScoreManagerRecord>().plusMulti = true;
                ++requests;
            }
            world.frame(kDt);
        }
        return requests;
    }

    showtest::AssetKit kit;
    engine::World world;
    engine::Slider* meter = nullptr;
    engine::SceneObject* label = nullptr;
    MultiScoreManager* manager = nullptr;
};

TEST_F(BonusMeterTest, StartsEmptyAndOffAndStaysSoWithoutRequests) {
    world.frame(kDt);
    EXPECT_FLOAT_EQ(meter->value(), 0);
    EXPECT_FALSE(world.session().record<MultiScoreManagerRecord>().multiIsAlive);
    EXPECT_FALSE(label->activeSelf());
    runFor(world, 1.0, kDt);
    EXPECT_FLOAT_EQ(meter->value(), 0);  // clamped, not negative
}

TEST_F(BonusMeterTest, AFullMeterTurnsTheBonusOnUntilItDrains) {
    world.frame(kDt);
    // Five steps of 0.2 less the drain of the frames between them fall just
    // short of full: the sixth request fills it.
    EXPECT_EQ(fill(), 6);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(countNamed(world, "X3Sound"), 1);
    EXPECT_EQ(countNamed(world, "X3Text"), 1);
    EXPECT_EQ(manager->thisTextX3Bonus.get(), world.findByPath("X3Text"));

    // A request while the bonus is on waits.
    world.session().record<MultiScoreManagerRecord>().plusMulti = true;
    runFor(world, 2.0, kDt);
    EXPECT_TRUE(world.session().record<MultiScoreManagerRecord>().plusMulti);
    EXPECT_EQ(countNamed(world, "X3Text"), 1);  // 2.0 s: still there
    runFor(world, 0.02, kDt);
    EXPECT_EQ(countNamed(world, "X3Text"), 0);  // gone after 2.01 s

    // About 15 s after filling, the meter is empty and the bonus ends; the
    // waiting request is then taken.
    runFor(world, 12.5, kDt);
    EXPECT_TRUE(world.session().record<MultiScoreManagerRecord>().multiIsAlive);
    runFor(world, 1.0, kDt);
    EXPECT_FALSE(world.session().record<MultiScoreManagerRecord>().multiIsAlive);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(world.session().record<MultiScoreManagerRecord>().plusMulti);
    EXPECT_GT(meter->value(), 0.1f);  // 0.2 less the drain since it was taken
    EXPECT_LE(meter->value(), 0.2f);
}

}  // namespace
}  // namespace lilyhop
