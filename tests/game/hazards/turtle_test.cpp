// turtControl: the dive clock, the timed dive frames and the kill zone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/components/animator.h"
#include "engine/components/image_widget.h"
#include "game/hazards/turtControl.h"
#include "hazard_world.h"

using namespace hazard_test;
using lilyhop::turtControl;

namespace {

// Counts trigger entries of kill zones (tag "RiverKill") on the frog.
class EntryProbe : public engine::Component {
  public:
    static constexpr const char* kTypeName = "EntryProbe";
    int kills = 0;
    void onTriggerEnter(engine::Collider2D& other) override {
        if (other.object().compareTag("RiverKill")) ++kills;
    }
};

class TurtleTest : public ::testing::Test {
  protected:
    // Runs no frame, so a test can still change fields such as delay or dieObject before the start
    // step sees them.
    void SetUp() override {
        turtle = world.createObject("Turtle");
        img = turtle->addComponent<engine::ImageWidget>();
        anim = turtle->addComponent<engine::Animator>();
        // The animation uses sprites 6 and 7 and the dive uses 0 to 5, so a sprite's name alone
        // tells which of the two set the picture.
        anim->frames = {sprites.ref(6), sprites.ref(7)};
        anim->frameTime = 0.25f;
        zone = world.createObject("TurtleKill");
        zone->setTag("RiverKill");
        zoneImg = zone->addComponent<engine::ImageWidget>();
        addTrigger(*zone);
        turt = turtle->addComponent<turtControl>();
        turt->dieObject = zone;
        turt->sprite_Dis0 = sprites.ref(0);
        turt->sprite_Dis1 = sprites.ref(1);
        turt->sprite_Dis2 = sprites.ref(2);
        turt->sprite_Dis3 = sprites.ref(3);
        turt->sprite_Dis4 = sprites.ref(4);
        turt->sprite_Dis5 = sprites.ref(5);
    }

    // Runs until the dive begins; returns the world time of that frame.
    double runToDive() {
        // EXPECT is used because ASSERT cannot appear in a function that returns a value; after a
        // failure the returned time is merely when the waiting stopped. Call this between dives,
        // since during one the condition is false from the beginning.
        EXPECT_TRUE(runWhile(
            world, [&] { return !turt->isDisappNow; }, 30))
            << "no dive";
        return world.time();
    }

    engine::World world;
    SpritePool sprites;
    engine::SceneObject* turtle = nullptr;
    engine::SceneObject* zone = nullptr;
    engine::ImageWidget* img = nullptr;
    engine::ImageWidget* zoneImg = nullptr;
    engine::Animator* anim = nullptr;
    turtControl* turt = nullptr;
};

TEST_F(TurtleTest, StartHidesTheKillZoneAndItsPicture) {
    world.frame(kFrame);
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_FALSE(zoneImg->enabled());
}

TEST_F(TurtleTest, ClockWaitsForTheDelayAndDivesOnlyOnceItExceedsFourSeconds) {
    turt->delay = 2;
    runUntil(world, 2 - kFrame);
    EXPECT_FALSE(turt->canDis);
    EXPECT_EQ(turt->disappTmr, 0);
    // The clock grows in steps of 1/64 s, which a float holds exactly, so it meets 4 without
    // rounding. The second condition ends the loop if a dive comes too early; the timer would then
    // be back at 0 and the loop would wait on.
    ASSERT_TRUE(runWhile(world, [&] { return turt->disappTmr < 4 && !turt->isDisappNow; }));
    EXPECT_EQ(turt->disappTmr, 4.0f);  // exactly 4: still afloat
    EXPECT_FALSE(turt->isDisappNow);
    EXPECT_FALSE(anim->paused());
    world.frame(kFrame);
    EXPECT_TRUE(turt->isDisappNow);
    EXPECT_EQ(turt->disappTmr, 0);
    EXPECT_TRUE(anim->paused());
}

TEST_F(TurtleTest, DiveFramesAndKillZoneFollowTheTimeline) {
    const double t0 = runToDive();
    // A copy taken before the dive changes the picture; it may be sprite 6 or 7, depending on
    // where the animation stopped.
    const engine::SpriteRef held = img->sprite;  // the animation frame it stopped on
    struct Sample {
        double at;  // seconds after the dive began
        int frame;  // expected sprite index; -1 = the held animation frame
        bool shown;
        bool zoneOn;
    };
    // Most samples lie 0.05 s to either side of a change, a margin of a little over three frames.
    // The pictures go from 0 to 5 in half-second steps starting at 1 s, the turtle is hidden from
    // 4 s to 9 s, and the same pictures then return in reverse. Keep the rows in rising time,
    // because the world only runs forward.
    const std::vector<Sample> samples = {
        {0.95, -1, true, false}, {1.05, 0, true, false},  {1.55, 1, true, false},
        {2.05, 2, true, false},  {2.55, 3, true, false},  {3.05, 4, true, false},
        {3.55, 5, true, false},  {3.95, 5, true, false},  {4.05, 5, false, true},
        {8.95, 5, false, true},  {9.05, 5, true, false},  {9.55, 4, true, false},
        {10.05, 3, true, false}, {10.55, 2, true, false}, {11.05, 1, true, false},
        {11.45, 1, true, false},
    };
    for (const Sample& s : samples) {
        runUntil(world, t0 + s.at);
        const engine::SpriteRef want = s.frame < 0 ? held : sprites.ref(s.frame);
        EXPECT_EQ(img->sprite.name, want.name) << "at " << s.at;
        EXPECT_EQ(img->enabled(), s.shown) << "at " << s.at;
        EXPECT_EQ(zone->activeSelf(), s.zoneOn) << "at " << s.at;
        EXPECT_TRUE(turt->isDisappNow) << "at " << s.at;
        EXPECT_TRUE(anim->paused()) << "at " << s.at;
    }
    // On the way up sprite 0 returns in the same frame in which the dive ends and the animator
    // resumes, so the table has no row for it.
    runUntil(world, t0 + 11.5);
    EXPECT_EQ(img->sprite.name, sprites.ref(0).name);
    EXPECT_FALSE(turt->isDisappNow);
    EXPECT_FALSE(anim->paused());
}

TEST_F(TurtleTest, KillZoneIsOnForExactlyFiveSecondsFromFourSecondsIntoTheDive) {
    const double t0 = runToDive();
    double on = -1, off = -1;
    // If the zone never switches, the loop ends at 20 s and a value of -1 fails the comparisons
    // below.
    while (off < 0 && world.time() < t0 + 20) {
        world.frame(kFrame);
        if (on < 0 && zone->activeSelf()) on = world.time() - t0;
        if (on >= 0 && !zone->activeSelf()) off = world.time() - t0;
    }
    EXPECT_NEAR(on, 4.0, 1e-6);
    EXPECT_NEAR(off, 9.0, 1e-6);
}

TEST_F(TurtleTest, NextDiveComesFifteenAndAHalfSecondsPlusAFrameLater) {
    const double first = runToDive();
    // The first dive has to be over before the next wait, or runToDive() would return at once.
    runUntil(world, first + 11.5);
    const double second = runToDive();
    // The dive takes 11.5 s and the clock then needs 4 s, which makes 15.5 s; the extra frame is
    // there because the clock must exceed 4, not just reach it.
    EXPECT_NEAR(second - first, 15.5 + kFrame, 1e-6);
}

TEST_F(TurtleTest, FrogStandingOnTheTurtleIsEnteredWhenTheKillZoneSwitchesOn) {
    engine::SceneObject* frog = world.createObject("Frog");
    frog->setTag("Player");
    // Neither the frog nor the zone is moved in this test, so the entry has to come from the zone
    // being switched on.
    addFloatingBody(*frog);
    addTrigger(*frog, {0.5f, 0.5f});
    auto* probe = frog->addComponent<EntryProbe>();
    const double t0 = runToDive();
    runUntil(world, t0 + 3.95);
    EXPECT_EQ(probe->kills, 0);
    runUntil(world, t0 + 4.1);
    EXPECT_EQ(probe->kills, 1);
    runUntil(world, t0 + 8.9);
    EXPECT_EQ(probe->kills, 1);  // one entry while it stays on
}

TEST_F(TurtleTest, DiveGoesOnWithoutAKillZone) {
    // Cleared before the first frame, so the start step, which otherwise hides the zone, also runs
    // without one.
    turt->dieObject = engine::ObjectRef();
    const double t0 = runToDive();
    runUntil(world, t0 + 11.5);
    EXPECT_FALSE(turt->isDisappNow);
    EXPECT_TRUE(img->enabled());
}

}  // namespace
