// The retro bot's kill windows for the crocodiles' jaws and the sinking pads,
// read from the hazards' own clocks.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/autopilot/retro_hazard_clock.h"
#include "game/retro/RetroCroc.h"
#include "game/retro/RetroLillipad.h"

namespace lilyhop::autopilot {
namespace {

// Expected bounds are built from the clock's own padding, so a change to that constant moves the
// expectations with it.
constexpr double kPad = RetroHazardClock::kPad;

// Members initialise in declaration order: the world must come first, and root before the three
// objects created under it.
struct Parts {
    engine::World world;
    engine::SceneObject* root = world.createObject("Hazard");
    engine::SceneObject* a = world.createObject("A", root);
    engine::SceneObject* b = world.createObject("B", root);
    engine::SceneObject* zone = world.createObject("Zone", root);
};

TEST(RetroWindows, JawsOpenFiveSecondsInTen) {
    Parts p;
    auto* croc = p.root->addComponent<RetroCroc>();
    croc->Croc_MthClsed = p.a;
    croc->Croc_MthOpen = p.b;
    croc->DethObj = p.zone;
    croc->cnCge = true;
    croc->tmr = 2;  // closed for 3 s more
    p.zone->setActive(false);
    RetroHazardClock clock;
    auto w = clock.windowsFor(*p.zone, 0, 20);
    ASSERT_TRUE(w);
    // Openings fall at 3 s and 13 s; the next, at 23 s, lies past the 20 s range.
    ASSERT_EQ(w->size(), 2u);
    EXPECT_NEAR((*w)[0].from, 3 - kPad, 1e-9);
    EXPECT_NEAR((*w)[0].to, 8 + kPad, 1e-9);
    EXPECT_NEAR((*w)[1].from, 13 - kPad, 1e-9);

    // The timer still reads 2, but an active zone now means the open phase, so the same 3 s left
    // end a window instead of preceding one.
    p.zone->setActive(true);  // open for 3 s more
    w = clock.windowsFor(*p.zone, 0, 20);
    EXPECT_NEAR((*w)[0].from, 0, 1e-9);
    EXPECT_NEAR((*w)[0].to, 3 + kPad, 1e-9);
    EXPECT_NEAR((*w)[1].from, 8 - kPad, 1e-9);  // 3 s open, then 5 s closed

    engine::SceneObject* other = p.world.createObject("Other");
    // An object that no hazard owns gives an unset result, not an empty list.
    EXPECT_FALSE(clock.windowsFor(*other, 0, 20));
}

TEST(RetroWindows, APadIsGoneTwoSecondsInSixteenAndASteadyOneNever) {
    Parts p;
    auto* pad = p.root->addComponent<RetroLillipad>();
    pad->Orange = p.a;
    pad->Blue = p.b;
    pad->DethObj = p.zone;
    pad->cnCge = true;
    RetroHazardClock clock;
    // The numbers fit orange and blue phases of 7 s each. Orange at 1 leaves 6 s plus 7 s of blue,
    // so 13; blue at 4 leaves 3. A first of -1 means the pad went 1 s ago and is back at -1 + 2 =
    // 1 s.
    const struct {
        bool orange, blue, gone;
        float tmr;
        double first;  // start of the first gone window
    } cases[] = {
        {true, false, false, 1, 13}, {false, true, false, 4, 3}, {false, false, true, 6, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        p.a->setActive(c.orange);
        p.b->setActive(c.blue);
        p.zone->setActive(c.gone);
        pad->tmr = c.tmr;
        pad->shldDis = true;
        auto w = clock.windowsFor(*p.zone, 0, 30);
        ASSERT_TRUE(w);
        ASSERT_FALSE(w->empty());
        EXPECT_NEAR((*w)[0].from, std::max(0.0, c.first - kPad), 1e-6);
        EXPECT_NEAR((*w)[0].to, c.first + 2 + kPad, 1e-6);
        // One period later the starts are 29, 19 and 15 s, within the 30 s asked for.
        if (w->size() > 1) {
            EXPECT_NEAR((*w)[1].from, c.first + 16 - kPad, 1e-6);
        }
        pad->shldDis = false;
        w = clock.windowsFor(*p.zone, 0, 30);
        ASSERT_TRUE(w);
        // Set but empty: the zone belongs to a known pad that never sinks.
        EXPECT_TRUE(w->empty());
    }
}

}  // namespace
}  // namespace lilyhop::autopilot
