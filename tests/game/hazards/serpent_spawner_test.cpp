// SnakeMan: a snake every 20 s (10 s in rapid mode) while the stage is in
// play, from a side drawn at random.
#include <gtest/gtest.h>

#include <ostream>

#include "croc_kit.h"
#include "engine/base/random.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/SnakeMan.h"

using namespace hazard_test;
using croc_test::CopyLog;
using croc_test::TemplateKit;
using lilyhop::AppManagerRecord;
using lilyhop::SnakeMan;

namespace {

class SerpentSpawnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the first frame, so the stage counts as in play from the start; the pause
        // test switches it off again.
        world.session().record<AppManagerRecord>().isPlaying = true;
        world.session().random().seed(5);
        engine::SceneObject* lh = world.createObject("SpawnLeft");
        // The two points differ in x, y and depth, so a snake's place tells which one it came
        // from. Neither has depth 90, so that value cannot have been copied from a point.
        lh->setPosition({-6, 1.5f, 3});
        engine::SceneObject* rh = world.createObject("SpawnRight");
        rh->setPosition({6, -0.5f, 7});
        man = world.createObject("Snakes")->addComponent<SnakeMan>();
        man->SpnP_LH = lh;
        man->SpnP_RH = rh;
        man->Prf_snakeRight = templates.make("SnakeRight");
        man->Prf_snakeLeft = templates.make("SnakeLeft");
    }

    int snakes() const { return static_cast<int>(copies.copies.size()); }

    engine::World world;
    // Takes the world when it is built, so it has to be declared after it.
    CopyLog copies{world};
    TemplateKit templates;
    SnakeMan* man = nullptr;
};

struct Rhythm {
    const char* name;
    bool rapid;
    double first;     // seconds from the start of the world to the first snake
    double interval;  // between later snakes
};

void PrintTo(const Rhythm& r, std::ostream* os) {
    *os << r.name;
}

class SerpentSpawnerRhythm : public SerpentSpawnerTest,
                             public ::testing::WithParamInterface<Rhythm> {};

// The clock must pass its threshold strictly: with 1/64 s frames it equals
// the threshold in one frame and passes it in the next.
TEST_P(SerpentSpawnerRhythm, SendsSnakesInTheFirstFrameTheClockIsPastItsInterval) {
    // No frame has run yet, so the mode applies from the first tick of the clock.
    man->isRapidSpn = GetParam().rapid;
    runUntil(world, GetParam().first - kFrame);
    EXPECT_EQ(snakes(), 0);
    // Half a second past the fourth snake and well before a fifth. In rapid mode that is 2.016 +
    // 30.047 + 0.5, about 32.56 s, with the next due near 42.08 s.
    runUntil(world, GetParam().first + 3 * GetParam().interval + 0.5);
    ASSERT_EQ(snakes(), 4);
    for (int n = 0; n < 4; ++n)
        EXPECT_NEAR(copies.copies[n].time, GetParam().first + n * GetParam().interval, 1e-6) << n;
}

// The rapid mode sends its first snake after about 2 s instead of a full 10 s interval, so first
// and interval are separate values.
INSTANTIATE_TEST_SUITE_P(Modes, SerpentSpawnerRhythm,
                         ::testing::Values(Rhythm{"Normal", false, 20 + kFrame, 20 + kFrame},
                                           Rhythm{"Rapid", true, 2 + kFrame, 10 + kFrame}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SerpentSpawnerTest, RightCrawlersComeFromTheLeftPointLeftCrawlersFromTheRightAtDepth90) {
    man->isRapidSpn = true;
    runUntil(world, 400);
    // The first comes at 2.016 s and the others 10.016 s apart, so the fortieth comes at 392.625 s
    // and the next would fall after 400 s.
    ASSERT_EQ(snakes(), 40);
    const int right = copies.count("SnakeRight");
    // A loose limit for an even draw of 40, enough to catch a side that is hardly ever picked.
    EXPECT_GT(right, 8);  // both sides come up
    EXPECT_GT(40 - right, 8);
    for (const croc_test::Copy& c : copies.copies) {
        const bool fromLeft = c.name == "SnakeRight";
        EXPECT_FLOAT_EQ(c.at.x, fromLeft ? -6 : 6) << c.name;
        EXPECT_FLOAT_EQ(c.at.y, fromLeft ? 1.5f : -0.5f) << c.name;
        EXPECT_FLOAT_EQ(c.at.z, 90) << c.name;
    }
    // Keeps the latest draw: 0 for the left point, which sends the right crawler, and 1 for the
    // right point.
    EXPECT_EQ(man->randomSpnP, copies.copies.back().name == "SnakeRight" ? 0 : 1);
}

TEST_F(SerpentSpawnerTest, AfterALongPauseInPlayTheNextSnakeComesInTheFirstFrameOfPlay) {
    world.session().record<AppManagerRecord>().isPlaying = false;
    runUntil(world, 30);
    EXPECT_EQ(snakes(), 0);
    EXPECT_NEAR(man->tmr, 30, 1e-3);  // the clock ran on
    world.session().record<AppManagerRecord>().isPlaying = true;
    world.frame(kFrame);
    EXPECT_EQ(snakes(), 1);
    // The clock goes back to zero instead of down by 20, so the extra 10 s of the pause do not
    // bring the following snake forward.
    EXPECT_FLOAT_EQ(man->tmr, 0);
}

TEST_F(SerpentSpawnerTest, MissingSpawnPointsSendNothingButTheClockStillResets) {
    // Destroying the objects leaves the spawner's two references empty, as if no points had been
    // set.
    world.destroy(man->SpnP_LH.get());
    world.destroy(man->SpnP_RH.get());
    // Ends in the very frame in which the clock passes 20 s, so a clock of exactly zero shows that
    // the reset happened although nothing was sent.
    runUntil(world, 20 + kFrame);
    EXPECT_EQ(snakes(), 0);
    EXPECT_FLOAT_EQ(man->tmr, 0);
}

}  // namespace
