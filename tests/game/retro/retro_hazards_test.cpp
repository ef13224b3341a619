// The retro crocodile's mouth, the lily pads' colour cycle and the bonus
// insects of the home slots.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/random.h"
#include "game/retro/InsectManagerRetro.h"
#include "game/retro/RetroCroc.h"
#include "game/retro/RetroLillipad.h"
#include "retro_test_world.h"

namespace lilyhop {
namespace {

using R = AppManager_RetroRecord;
using testing::runRetro;

class RetroHazardTest : public ::testing::Test, public testing::RetroField {
  protected:
    engine::SceneObject* part(const char* name) { return world.createObject(name); }
    // A pad with its three parts; "O", "B", "G" for the parts shown.
    RetroLillipad* addPad() {
        orange = part("Orange");
        blue = part("Blue");
        gone = part("Gone");
        // No frame is run here, so a test can still set dly and shldDis before the pad first
        // updates.
        auto* pad = world.createObject("Pad")->addComponent<RetroLillipad>();
        pad->Orange = orange;
        pad->Blue = blue;
        pad->DethObj = gone;
        return pad;
    }
    // Joins the letters of all shown parts, so comparing with a single letter also proves that the
    // other two are hidden: two at once would give "OB", none an empty string. Needs addPad first,
    // since the part pointers are null until then.
    std::string phase() const {
        return std::string(orange->activeSelf() ? "O" : "") + (blue->activeSelf() ? "B" : "") +
               (gone->activeSelf() ? "G" : "");
    }
    engine::SceneObject *orange = nullptr, *blue = nullptr, *gone = nullptr;
};

TEST_F(RetroHazardTest, ACrocodileOpensAfterItsDelayPlusFiveAndAlternatesEveryFive) {
    const struct { float dly, opensAt; } cases[] = {{0, 5}, {2.5f, 7.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dly);
        testing::RetroField field;
        auto* closed = field.world.createObject("Closed");
        auto* open = field.world.createObject("Open");
        auto* jaws = field.world.createObject("Jaws");
        auto* croc = field.world.createObject("Croc")->addComponent<RetroCroc>();
        croc->Croc_MthClsed = closed;
        croc->Croc_MthOpen = open;
        croc->DethObj = jaws;
        croc->dly = c.dly;
        runRetro(field.world, 0.01f);
        EXPECT_TRUE(closed->activeSelf());
        EXPECT_FALSE(open->activeSelf() || jaws->activeSelf());
        // With dly 0 the clock reads 4.96 s here, just before the opening at 5. The next steps
        // reach 5.03 (open), 9.93 (still open) and 10.03 (closed again). With dly 2.5 each of
        // these comes 2.5 s later.
        runRetro(field.world, c.opensAt - 0.05f);
        EXPECT_TRUE(closed->activeSelf());
        runRetro(field.world, 0.07f);
        EXPECT_FALSE(closed->activeSelf());
        EXPECT_TRUE(open->activeSelf() && jaws->activeSelf());
        runRetro(field.world, 4.9f);
        EXPECT_TRUE(jaws->activeSelf());
        runRetro(field.world, 0.1f);
        EXPECT_TRUE(closed->activeSelf());
        EXPECT_FALSE(open->activeSelf() || jaws->activeSelf());
    }
}

TEST_F(RetroHazardTest, ASinkingPadCyclesOrangeBlueAndGoneForTwoSeconds) {
    RetroLillipad* pad = addPad();
    pad->dly = 1;
    pad->shldDis = true;
    runRetro(world, 0.01f);
    EXPECT_EQ(phase(), "O");
    const struct {
        float at;
        // Orange lasts 7 s after the 1 s delay (to 8), blue 7 s (to 15) and gone 2 s (to 17). The
        // next orange ends at 24 and not 25, so the delay counts only once. Each change is probed
        // 0.1 s before and after.
        const char* shown;
    } timeline[] = {{7.9f, "O"},  {8.1f, "B"},  {14.9f, "B"}, {15.1f, "G"},
                    {16.9f, "G"}, {17.1f, "O"}, {23.9f, "O"}, {24.1f, "B"}};
    float now = 0.01f;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.at);
        // runRetro takes a duration, while the table holds times since the start, so only the
        // difference is run: 7.9 - 0.01 = 7.89 s first.
        runRetro(world, t.at - now);
        now = t.at;
        EXPECT_EQ(phase(), t.shown);
    }
}

TEST_F(RetroHazardTest, APadWithoutShldDisNeverChanges) {
    addPad();
    // A full cycle is 7 + 7 + 2 = 16 s, so 40 s would cover more than two of them.
    runRetro(world, 40);
    EXPECT_EQ(phase(), "O");
}

TEST_F(RetroHazardTest, AnOpeningMouthKillsAFrogRidingTheCrocodile) {
    auto* body = addObject("RiverObject", {0, 1, 0}, {3, 0.6f});
    auto* closed = part("Closed");
    auto* open = part("Open");
    // The jaws lie where the frog lands, but they are hidden while the mouth is closed, so the
    // landing is survived and only the opening kills.
    auto* jaws = addObject("RiverKill", {0, 1, 0}, {0.9f, 0.6f});
    auto* croc = body->addComponent<RetroCroc>();
    croc->Croc_MthClsed = closed;
    croc->Croc_MthOpen = open;
    croc->DethObj = jaws;
    addFrog();
    hop(buttons.Up);
    EXPECT_NE(frog(), nullptr);
    runRetro(world, 5);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_TRUE(R::in(world.session()).isDead);
}

class InsectTest : public RetroHazardTest {
  protected:
    void SetUp() override {
        auto* o = world.createObject("Insects");
        insects = o->addComponent<InsectManagerRetro>();
        engine::ObjectRef* fields[] = {&insects->insect0, &insects->insect1, &insects->insect2,
                                       &insects->insect3, &insects->insect4};
        // The assignment runs from right to left: each new object goes into slotInsect and then
        // into the manager's field, so the test watches the very objects the manager shows and
        // hides.
        for (int n = 0; n < 5; ++n) *fields[n] = slotInsect[n] = part("Insect");
    }
    // Gives the index of the one visible insect, -1 for none and 99 for two or more. A check for
    // less than 5 therefore also rejects two insects at once.
    int shown() const {
        int which = -1;
        for (int n = 0; n < 5; ++n)
            if (slotInsect[n]->activeSelf()) which = which == -1 ? n : 99;
        return which;
    }
    InsectManagerRetro* insects = nullptr;
    engine::SceneObject* slotInsect[5];
};

TEST_F(InsectTest, AnInsectComesEveryFifteenSecondsForSevenSeconds) {
    runRetro(world, 0.01f);
    EXPECT_EQ(shown(), -1);
    runRetro(world, 14.9f);
    EXPECT_EQ(shown(), -1);
    runRetro(world, 0.2f);
    EXPECT_GE(shown(), 0);
    EXPECT_LT(shown(), 5);
    // Brings the clock to 21.81 s, just short of 15 + 7 = 22. The 0.2 s after it passes that
    // point.
    runRetro(world, 6.7f);
    EXPECT_GE(shown(), 0);
    runRetro(world, 0.2f);
    EXPECT_EQ(shown(), -1);
}

TEST_F(InsectTest, WithSlotsZeroTwoAndFourFilledOnlyOneAndThreeComeUpAlike) {
    R::in(world.session()).target0Done = R::in(world.session()).target2Done =
        R::in(world.session()).target4Done = true;
    runRetro(world, 0.01f);
    // Seeded after the first frame, so the draws below start from the same state on each run
    // whatever that frame drew.
    world.session().random().seed(7);
    std::map<int, int> counts;
    for (int i = 0; i < 400; ++i) {
        // Called directly, with no frames between, so the 15 s timer plays no part in the count.
        insects->ChooseFly();
        ++counts[insects->rndFlySlec];
        insects->TurnOffCurrentInsect();
    }
    // Must come before the lines below: operator[] on a map inserts a missing key, which would
    // change the size being checked.
    EXPECT_EQ(counts.size(), 2u);
    // An even split of 400 is about 200 each, with a usual spread of about 10, so 150 leaves wide
    // room for chance.
    EXPECT_GT(counts[1], 150);
    EXPECT_GT(counts[3], 150);
}

TEST_F(InsectTest, NoInsectAfterTheFourthArrivalButTheLastStillGoes) {
    runRetro(world, 15.1f);
    const int first = shown();
    ASSERT_GE(first, 0);
    // Set while an insect is up: the counter stops new ones, but the shown one still leaves at its
    // usual 22 s, between the checks at 21.9 and 22.1.
    R::in(world.session()).targetCounter = 4;
    runRetro(world, 6.8f);
    EXPECT_EQ(shown(), first);
    runRetro(world, 0.2f);
    EXPECT_EQ(shown(), -1);
    // Runs past 30, 45 and 60 s, when further insects would otherwise be due.
    runRetro(world, 40);
    EXPECT_EQ(shown(), -1);
}

}  // namespace
}  // namespace lilyhop
