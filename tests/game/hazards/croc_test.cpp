// The two crocodiles: CrocControl's 10 s shut / 5 s teeth rhythm and
// CrocCtrl's eight-frame mouth cycle with its random start offset.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "croc_kit.h"
#include "engine/base/random.h"
#include "engine/components/image_widget.h"
#include "engine/components/sprite_renderer.h"
#include "game/hazards/CrocControl.h"
#include "game/hazards/CrocCtrl.h"

using namespace hazard_test;
using croc_test::EntryProbe;
using lilyhop::CrocControl;
using lilyhop::CrocCtrl;

namespace {

// Times (world seconds) at which `on()` changed from false to true and back.
struct Switches {
    std::vector<double> on, off;
};
// Samples the condition once before the first frame and then after each frame, so a switch carries
// the clock time at the end of the frame that showed it. A condition that already holds at the
// start adds no time to the first list.
template <class Pred>
Switches watch(engine::World& world, double until, Pred on) {
    Switches s;
    bool was = on();
    // The tolerance prevents one extra frame when the clock sits a rounding error below the end
    // time.
    while (world.time() + 1e-9 < until) {
        world.frame(kFrame);
        const bool now = on();
        if (now && !was) s.on.push_back(world.time());
        if (!now && was) s.off.push_back(world.time());
        was = now;
    }
    return s;
}

class CrocTeethTest : public ::testing::Test {
  protected:
    void SetUp() override {
        croc = world.createObject("Croc");
        rend = croc->addComponent<engine::SpriteRenderer>();
        zone = world.createObject("CrocKill");
        zone->setTag("RiverKill");
        addTrigger(*zone);
        // The control's fields are filled in before any frame has run, so its start step already
        // finds the sprites, the zone and a delay set by the test.
        ctl = croc->addComponent<CrocControl>();
        ctl->sprite_Croc = sprites.ref(0);
        ctl->sprite_CrocTeeth = sprites.ref(1);
        ctl->dieObject = zone;
    }

    engine::World world;
    SpritePool sprites;
    engine::SceneObject* croc = nullptr;
    engine::SceneObject* zone = nullptr;
    engine::SpriteRenderer* rend = nullptr;
    CrocControl* ctl = nullptr;
};

TEST_F(CrocTeethTest, KillZoneIsOnForFiveSecondsOfEveryFifteenWithTheTeethShowing) {
    ctl->delay = 2;
    world.frame(kFrame);  // start step
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_EQ(rend->sprite.name, "frame0");
    // Gathered with &= over the samples, so a single mismatch between sprite and zone at any point
    // of the 60 s keeps it false.
    bool teethMatchZone = true;
    const Switches s = watch(world, 60, [&] {
        const bool on = zone->activeSelf();
        teethMatchZone &= (rend->sprite.name == (on ? "frame1" : "frame0"));
        return on;
    });
    EXPECT_TRUE(teethMatchZone);
    // Started at kFrame; the clock runs from the frame after DelayedStart and
    // bites in the frame it reaches exactly 10 s (frames of 1/64 s sum exactly).
    const double firstBite = kFrame + 2 + 10;
    // The bites start near 12.02, 27.02, 42.02 and 57.02 s. The last would end near 62.02 s,
    // beyond the 60 s watched, which leaves four openings but three closings.
    ASSERT_EQ(s.on.size(), 4u);
    ASSERT_EQ(s.off.size(), 3u);
    for (std::size_t n = 0; n < s.on.size(); ++n) {
        EXPECT_NEAR(s.on[n], firstBite + 15.0 * n, 1e-6) << n;
        if (n < s.off.size()) {
            EXPECT_NEAR(s.off[n] - s.on[n], 5, 1e-6) << n;
        }
    }
}

// Frog and kill zone are left at the same default position, so the frog never moves in. A new
// entry comes from the zone being switched on again.
TEST_F(CrocTeethTest, AFrogOnTheCrocodileIsEnteredEachTimeTheJawsOpen) {
    engine::SceneObject* frog = world.createObject("Frog");
    frog->setTag("Player");
    addTrigger(*frog, {0.5f, 0.5f});
    auto* probe = frog->addComponent<EntryProbe>();
    // Stops between the second bite at 25 s and the one due at 40 s, so the count must be exactly
    // two.
    runUntil(world, 36);
    ASSERT_EQ(probe->count("RiverKill"), 2);  // bites at 10 and 25 s after start
    EXPECT_NEAR(probe->entries[0].time, 10, 0.05);
    EXPECT_NEAR(probe->entries[1].time, 25, 0.05);
}

TEST(CrocTeethBare, WithoutRendererOrKillZoneTheClockKeepsItsRhythm) {
    engine::World world;
    auto* ctl = world.createObject("Croc")->addComponent<CrocControl>();
    // The first frame starts the control and no delay is set, so the 10 s are full one frame after
    // the 10 s mark. With no sprite or zone to look at, canDis tells the phase.
    runUntil(world, 10 + kFrame);
    EXPECT_FALSE(ctl->canDis);  // biting
    // The 5 s bite ends at 15 s plus one frame. One frame more shows that the timer is already
    // counting the next shut phase.
    runUntil(world, 15 + 2 * kFrame);
    EXPECT_TRUE(ctl->canDis);
    EXPECT_GT(ctl->sprtimer, 0);
}

class CrocCycleTest : public ::testing::Test {
  protected:
    struct Croc {
        engine::ImageWidget* img;
        engine::SceneObject* mouth;
        CrocCtrl* ctl;
    };
    // Builds a crocodile whose mouth is a separate object with its own trigger. The sprite names
    // follow the slot numbers, so "frame4" on the image means that Sprt4 is showing. No frame is
    // run here, so the start offset is not yet drawn when this returns.
    Croc makeCroc(float interval) {
        engine::SceneObject* o = world.createObject("Croc");
        auto* img = o->addComponent<engine::ImageWidget>();
        engine::SceneObject* mouth = world.createObject("CrocMouth");
        addTrigger(*mouth);
        auto* ctl = o->addComponent<CrocCtrl>();
        ctl->Sprt0 = sprites.ref(0), ctl->Sprt1 = sprites.ref(1);
        ctl->Sprt2 = sprites.ref(2), ctl->Sprt3 = sprites.ref(3);
        ctl->Sprt4 = sprites.ref(4), ctl->Sprt5 = sprites.ref(5);
        ctl->Sprt6 = sprites.ref(6), ctl->Sprt7 = sprites.ref(7);
        ctl->SprCgIntrl = interval;
        ctl->DethMoth = mouth;
        return {img, mouth, ctl};
    }

    engine::World world;
    SpritePool sprites;
};

TEST_F(CrocCycleTest, EachFrameShowsForItsTimeAndTheMouthKillsDuringFramesFiveAndSix) {
    // The seed is set before the crocodile starts, so the same offset is drawn on each run.
    world.session().random().seed(7);
    const Croc c = makeCroc(0.25f);
    world.frame(kFrame);
    EXPECT_EQ(c.img->sprite.name, "frame0");
    EXPECT_FALSE(c.mouth->activeSelf());
    // Read after the first frame, because the start step draws the offset. The expected times are
    // built on the drawn value, so the test holds for whichever offset comes up.
    const double begin = kFrame + c.ctl->dlyStrat;
    // When each frame comes, from the cycle's start: all SprCgIntrl apart but
    // the sixth frame, which holds for 1.5 s. One cycle: 7 x 0.25 + 1.5.
    const double at[8] = {0, 0.25, 0.5, 0.75, 1.0, 1.25, 2.75, 3.0};
    const double cycle = 3.25;
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 8; ++k) {
            // Looks halfway through each frame's time, well away from the changes: 0.125 s into a
            // 0.25 s frame, 0.75 s into the long one. In the second round, frame 5 is checked at
            // begin + 3.25 + 1.25 + 0.75, which is begin + 5.25 s.
            const double mid = begin + round * cycle + at[k] + (k == 5 ? 0.75 : 0.125);
            runUntil(world, mid);
            EXPECT_EQ(c.img->sprite.name, "frame" + std::to_string(k)) << round << " " << k;
            // k counts from zero, so the mouth is deadly from 1.0 s to 2.75 s of each cycle.
            EXPECT_EQ(c.mouth->activeSelf(), k == 4 || k == 5) << round << " " << k;
        }
    }
}

TEST_F(CrocCycleTest, StartOffsetsAreZeroOneOrTwoSecondsAndCrocodilesStayOutOfStep) {
    world.session().random().seed(2024);
    std::vector<Croc> crocs;
    // With 24 draws from a fixed seed each of the three offsets turns up, which the exact set
    // comparison below relies on.
    for (int i = 0; i < 24; ++i) crocs.push_back(makeCroc(0.25f));
    world.frame(kFrame);
    std::set<float> offsets;
    for (const Croc& c : crocs) offsets.insert(c.ctl->dlyStrat);
    EXPECT_EQ(offsets, (std::set<float>{0, 1, 2}));
    // Every time a mouth opens, it is on its own crocodile's beat: offset +
    // 1 s (the fifth frame) + whole cycles of 3.25 s.
    std::vector<std::vector<double>> opens(crocs.size());
    std::vector<bool> was(crocs.size(), false);
    while (world.time() < 40) {
        world.frame(kFrame);
        for (std::size_t i = 0; i < crocs.size(); ++i) {
            const bool now = crocs[i].mouth->activeSelf();
            if (now && !was[i]) opens[i].push_back(world.time());
            was[i] = now;
        }
    }
    for (std::size_t i = 0; i < crocs.size(); ++i) {
        // Even with the largest offset of 2 s, a mouth opens first near 3.02 s and for the twelfth
        // time near 38.77 s, so a minimum of 11 leaves one to spare.
        ASSERT_GE(opens[i].size(), 11u) << i;
        for (double t : opens[i]) {
            // For offset 1, the second opening comes at 5.265625 s: less the start frame, the
            // offset and the 1 s lead, 3.25 s remain, which is exactly one beat.
            const double beats = (t - kFrame - crocs[i].ctl->dlyStrat - 1.0) / 3.25;
            EXPECT_NEAR(beats, std::round(beats), 1e-6) << i << " at " << t;
        }
    }
}

}  // namespace
