// PoliceSfx: a siren just over 5, 6 or 7 s after start, then every 9 to 11 s.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "croc_kit.h"
#include "engine/base/random.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/PoliceSfx.h"

using namespace hazard_test;
using croc_test::CopyLog;
using croc_test::TemplateKit;
using lilyhop::PoliceSfx;

namespace {

// The whole seconds of a wait that ended one frame after it (the clock must
// pass the wait strictly); -1 when the wait is not of that form.
int wholeWait(double seconds) {
    const double w = seconds - kFrame;
    return std::abs(w - std::round(w)) < 1e-6 ? static_cast<int>(std::round(w)) : -1;
}

TEST(SirenTest, FirstSirenJustOverFiveSixOrSevenSecondsThenEveryNineToEleven) {
    std::set<int> firsts, laters;
    TemplateKit templates;
    for (int seed = 1; seed <= 30; ++seed) {
        engine::World world;
        world.session().random().seed(seed);
        CopyLog copies(world);
        auto* siren = world.createObject("Siren")->addComponent<PoliceSfx>();
        siren->SFX_Police = templates.make("SirenSound");
        runUntil(world, 45);
        ASSERT_GE(copies.copies.size(), 4u) << seed;
        // Started in the first frame, whose own frame time already counts.
        firsts.insert(wholeWait(copies.copies[0].time));
        for (std::size_t n = 1; n < copies.copies.size(); ++n)
            laters.insert(wholeWait(copies.copies[n].time - copies.copies[n - 1].time));
        for (const croc_test::Copy& c : copies.copies) {
            EXPECT_EQ(c.name, "SirenSound");
            EXPECT_FLOAT_EQ(c.at.x, 0);
            EXPECT_FLOAT_EQ(c.at.y, 0);
            EXPECT_FLOAT_EQ(c.at.z, 0);
        }
    }
    EXPECT_EQ(firsts, (std::set<int>{5, 6, 7}));
    EXPECT_EQ(laters, (std::set<int>{9, 10, 11}));
}

TEST(SirenTest, WithoutASoundTheClockStillRuns) {
    engine::World world;
    auto* siren = world.createObject("Siren")->addComponent<PoliceSfx>();
    runUntil(world, 8);
    EXPECT_GE(siren->nxtSfxSpn, 9);  // the first wait is over and a new one drawn
    EXPECT_LT(siren->tmr, 3);
}

}  // namespace
