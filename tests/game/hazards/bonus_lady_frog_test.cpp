// LadyFrogManager: one lady frog at a time, 8 s shown and 6 s hidden, for the
// life of the scene.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bonus_world.h"
#include "engine/base/random.h"
#include "game/arcade/shared_state.h"
#include "game/hazards/LadyFrogManager.h"

using namespace hazard_test;
using lilyhop::LadyFrogManager;

namespace {

class BonusLadyFrogTest : public ::testing::Test {
  protected:
    // Play is stopped throughout: the cycle does not depend on it.

    engine::SceneObject* addLadyFrog(const std::string& name) {
        engine::SceneObject* o = world.createObject(name);
        o->setTag("LadyFrog");
        frogs.push_back(o);
        return o;
    }
    LadyFrogManager* addManager() {
        return world.createObject("LadyFrogs")->addComponent<LadyFrogManager>();
    }
    int shownCount() const {
        int n = 0;
        for (engine::ObjectRef f : frogs)
            if (f && f->activeSelf()) ++n;
        return n;
    }

    engine::World world;
    std::vector<engine::ObjectRef> frogs;
};

TEST_F(BonusLadyFrogTest, OneLadyFrogIsShownEightSecondsOutOfEveryFourteen) {
    engine::SceneObject* frog = addLadyFrog("LadyFrog");
    addManager();
    world.frame(kFrame);  // start step at kFrame
    EXPECT_FALSE(frog->activeSelf());
    // Shown on [6, 14) and [20, 28) after the start step, hidden otherwise.
    const double t0 = kFrame;
    struct Probe {
        double at;
        bool shown;
    };
    for (Probe p : {Probe{5.98, false},
                    {6.02, true},
                    {13.98, true},
                    {14.02, false},
                    {19.98, false},
                    {20.02, true},
                    {27.98, true},
                    {28.02, false}}) {
        runUntil(world, t0 + p.at);
        EXPECT_EQ(frog->activeSelf(), p.shown) << "at " << p.at << " s";
    }
    // Over two whole cycles it is on show for 16 of the 28 s.
    int shownFrames = 0;
    const int frames = static_cast<int>(28 / kFrame);
    for (int i = 0; i < frames; ++i) {
        world.frame(kFrame);
        shownFrames += frog->activeSelf();
    }
    EXPECT_NEAR(shownFrames * kFrame, 16.0, 2 * kFrame);
}

TEST_F(BonusLadyFrogTest, NeverMoreThanOneShownAndEachComesUp) {
    for (const char* n : {"A", "B", "C"}) addLadyFrog(n);
    engine::SceneObject* hidden = world.createObject("Hidden");  // inactive: not one of them
    hidden->setTag("LadyFrog");
    hidden->setActive(false);
    auto* m = addManager();
    world.session().random().seed(3);
    world.frame(kFrame);
    EXPECT_EQ(m->ladyFrogs.size(), 3u);
    std::set<int> drawn;
    runFor(world, 7);  // 1 s into the first show
    for (int cycle = 0; cycle < 20; ++cycle) {
        EXPECT_EQ(shownCount(), 1);
        drawn.insert(m->randFrogSlec);
        EXPECT_TRUE(frogs[m->randFrogSlec]->activeSelf());
        runFor(world, 10);  // 3 s into the pause
        EXPECT_EQ(shownCount(), 0);
        EXPECT_FALSE(hidden->activeSelf());
        runFor(world, 4);  // 1 s into the next show
    }
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(BonusLadyFrogTest, AnEatenLadyFrogLeavesTheCycleAsItWas) {
    addLadyFrog("A");
    addLadyFrog("B");
    auto* m = addManager();
    world.session().random().seed(5);
    world.frame(kFrame);
    runUntil(world, kFrame + 7);
    ASSERT_EQ(shownCount(), 1);
    world.destroy(frogs[m->randFrogSlec].get());  // eaten mid-show
    world.frame(kFrame);
    // The turns keep their rhythm: B (the one left) shows whenever it is drawn,
    // and only inside the 8 s windows.
    int windowsWithB = 0;
    for (int cycle = 1; cycle <= 10; ++cycle) {
        const double showStart = kFrame + 6 + 14 * cycle;
        runUntil(world, showStart - 0.02);
        EXPECT_EQ(shownCount(), 0);
        runUntil(world, showStart + 0.02);
        EXPECT_EQ(world.pendingCallCount(), 1u);  // TurnOffFrog is on its way
        windowsWithB += shownCount();
    }
    EXPECT_GT(windowsWithB, 0);
}

TEST_F(BonusLadyFrogTest, WithoutLadyFrogsNothingIsScheduled) {
    addManager();
    world.frame(kFrame);
    EXPECT_EQ(world.pendingCallCount(), 0u);
    runFor(world, 30);
}

}  // namespace
