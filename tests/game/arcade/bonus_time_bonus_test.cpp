// The time bonus at stage clear (the stage manager's show and the stand-alone
// TimeBonusManager) and the extra lives earned by score milestones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/arcade/AppManager.h"
#include "game/arcade/LfeReplen.h"
#include "game/arcade/TimeBonusManager.h"
#include "manager_test_kit.h"

namespace lilyhop {
namespace {

using testing::kFrame;
using testing::run;

// Gives an object its tag and place before a frame runs, since the code under test looks its
// displays up by tag.
engine::SceneObject* tagged(engine::World& world, const char* name, const char* tag,
                            engine::Vec3 at) {
    engine::SceneObject* o = world.createObject(name);
    o->setTag(tag);
    o->setPosition(at);
    return o;
}

// Drives the stage manager's show against displays placed at three different spots, so that a
// copy's position tells which display it was taken from.
class StageTimeBonusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clockDisplay = tagged(world, "Clock", "Tme", {-3, 6, 0});
        bonusDisplay = tagged(world, "BonusDisplay", "TmeBns", {0, 2, 0});
        scoreDisplay = tagged(world, "ScoreDisplay", "Score", {3, 6, 5});
        counter = world.createObject("Counter")->addComponent<engine::Text>();
        m = world.createObject("Manager")->addComponent<AppManager>();
        // copyText reads an engine::Text from the copies of this template and of the FlyingBonus
        // one, which are the two made with a third argument of true.
        m->tmeBnsTxt = kit.make("ClockCopy", "Untagged", true);
        m->addTmeBnsTxt = kit.make("FlyingBonus", "Untagged", true);
        m->TmeBnsTxt_UI = counter;
        m->Explos_Confetti = kit.make("Confetti");
        m->SFX_TmeBns = kit.make("BonusSound");
        m->SFX_TmeBnsAdd = kit.make("BonusAddSound");
        world.frame(kFrame);  // start step: finds "Score"
        // A starting score other than 0 shows that the bonus is added to the score and does not
        // replace it, for example 100 + 23 = 123.
        scoreRecord.presentScore = 100;
    }

    // Runs the show from its first step, recording each new count-up text.
    void runShow(float seconds) {
        // Only this call starts the show; the frames below then carry it on. The text is sampled
        // after each frame, so what the counter showed before the first frame is not recorded.
        m->TmeBnsSeqFrst();
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            world.frame(kFrame);
            // Stores a text only when it differs from the last one, which leaves one entry for
            // each step of the count-up however many frames it stays visible.
            if (counts.empty() || counts.back() != counter->text) counts.push_back(counter->text);
        }
    }
    std::string copyText(const char* name) const {
        engine::SceneObject* o = world.findByPath(name);
        return o ? o->getComponent<engine::Text>()->text : "<none>";
    }

    // Must stay the first member: the record references and the log below are initialised from it,
    // in order of declaration, and are destroyed before it.
    engine::World world;
    // The session records the tests drive.
    StgTmeManagerRecord& clockRecord = world.session().record<StgTmeManagerRecord>();
    UI_TextManagerRecord& scoreRecord = world.session().record<UI_TextManagerRecord>();
    testing::TemplateKit kit;
    testing::CopyLog log{world};
    engine::SceneObject *clockDisplay, *bonusDisplay, *scoreDisplay;
    engine::Text* counter;
    AppManager* m;
    std::vector<std::string> counts;
};

// 23.4 s rounds to 23. The test follows that number from the clock copy through the count-up and
// the flight to a single payment of 23 points.
TEST_F(StageTimeBonusTest, PaysTheRoundedSecondsAfterTheCountUpAndTheFlight) {
    clockRecord.tmr = 23.4f;
    m->TmeBnsSeqFrst();
    EXPECT_EQ(m->TmeBnsAmnt, 23);
    EXPECT_EQ(copyText("ClockCopy"), "23");
    // The copy takes x and y from the clock display but gets a depth of its own, 88.
    EXPECT_EQ(world.findByPath("ClockCopy")->position(), (engine::Vec3{-3, 6, 88}));
    // The sound belongs to a later step of the show, so the call alone must not have copied it
    // yet.
    EXPECT_EQ(log.count("BonusSound"), 0);

    // Recording the empty text first makes the index equal the number shown: counts[1] is "01" and
    // counts[23] is "23".
    counts.push_back(counter->text);
    const int frames = static_cast<int>(3.5f / kFrame);
    // -1 means not seen yet; each variable keeps only the first frame at which its condition held.
    int paidAtFrame = -1, countDoneAtFrame = -1;
    for (int i = 0; i < frames; ++i) {
        world.frame(kFrame);
        if (counts.back() != counter->text) counts.push_back(counter->text);
        if (countDoneAtFrame < 0 && m->currBnsCnt == 23) countDoneAtFrame = i;
        if (paidAtFrame < 0 && scoreRecord.presentScore != 100) paidAtFrame = i;
    }
    EXPECT_EQ(log.count("BonusSound"), 1);
    // Fatal on a mismatch, because the lines below index up to 23. The size is one empty text plus
    // 23 steps.
    ASSERT_EQ(counts.size(), 24u);  // "" then 01 .. 23
    EXPECT_EQ(counts[1], "01");
    EXPECT_EQ(counts[9], "09");
    EXPECT_EQ(counts[10], "10");
    EXPECT_EQ(counts[23], "23");

    EXPECT_EQ(log.count("Confetti"), 1);
    EXPECT_EQ(log.count("FlyingBonus"), 1);
    EXPECT_EQ(copyText("FlyingBonus"), "23");
    // The number reaches the score about 1 s after the count-up ends.
    ASSERT_GT(paidAtFrame, 0);
    // Both marks are frame indices of the same loop, so their difference times the frame length is
    // the flight time in seconds.
    EXPECT_NEAR((paidAtFrame - countDoneAtFrame) * kFrame, 1.0f, 0.01f);
    EXPECT_EQ(scoreRecord.presentScore, 123);
    EXPECT_TRUE(scoreRecord.checkScoreDisplay);
    EXPECT_EQ(log.count("BonusAddSound"), 1);
    // The score display stands at z 5, so this also shows that the flight gives up the copy's
    // depth of 88.
    EXPECT_EQ(world.findByPath("FlyingBonus")->position(), scoreDisplay->position());

    run(world, 2);
    EXPECT_EQ(scoreRecord.presentScore, 123);                      // paid once
    EXPECT_EQ(bonusDisplay->position(), (engine::Vec3{0, 2, 0}));  // the shakes settle
    EXPECT_EQ(scoreDisplay->position(), (engine::Vec3{3, 6, 5}));
}

// With 2 s left the count-up is short, so 1.2 s is enough to reach the moment when the flying
// number is copied.
TEST_F(StageTimeBonusTest, FlyingNumberStartsAtTheBonusDisplay) {
    clockRecord.tmr = 2;
    runShow(1.2f);
    EXPECT_EQ(copyText("FlyingBonus"), "2");
    const std::vector<std::string> copies{
        "ClockCopy at -3.000 6.000 88.000", "BonusSound at 0.000 0.000 0.000",
        "FlyingBonus at 0.000 2.000 88.000", "Confetti at 0.000 2.000 88.000"};
    // Comparing the whole log checks the order of the copies as well, and that nothing else was
    // copied up to here.
    EXPECT_EQ(log.copies, copies);
}

// 7.5 lies halfway between 7 and 8 and goes to the even 8, so the score ends at 100 + 8 = 108. The
// stand-alone test below covers the downward case, 6.5 to 6.
TEST_F(StageTimeBonusTest, HalvesRoundToTheEvenNeighbour) {
    clockRecord.tmr = 7.5f;
    runShow(1.5f);
    EXPECT_EQ(copyText("ClockCopy"), "08");
    EXPECT_EQ(counter->text, "08");
    run(world, 1.5f);
    EXPECT_EQ(scoreRecord.presentScore, 108);
}

// 0.5 rounds to the even 0. The clock copy still appears as "00", but the show ends there: no
// count-up, no flight and no request to refresh the score.
TEST_F(StageTimeBonusTest, NoTimeLeftShowsZerosAndPaysNothing) {
    clockRecord.tmr = 0.5f;
    runShow(4);
    EXPECT_EQ(copyText("ClockCopy"), "00");
    EXPECT_EQ(counter->text, "");
    EXPECT_EQ(log.count("Confetti"), 0);
    EXPECT_EQ(log.count("FlyingBonus"), 0);
    EXPECT_EQ(scoreRecord.presentScore, 100);
    EXPECT_FALSE(scoreRecord.checkScoreDisplay);
}

// Frames of 0.1 s are longer than a counting step, yet missed steps are not caught up: the five
// frames after the first second raise the count by five, from 1 to 6.
TEST_F(StageTimeBonusTest, CountUpStepsAtMostOncePerFrame) {
    clockRecord.tmr = 30;
    m->TmeBnsSeqFrst();
    run(world, 1.0f, 0.1f);
    EXPECT_EQ(m->currBnsCnt, 1);
    run(world, 0.5f, 0.1f);
    EXPECT_EQ(m->currBnsCnt, 6);
}

TEST(TimeBonusManagerTest, ShowsAndPaysTheBonusOnItsOwn) {
    engine::World world;
    testing::TemplateKit kit;
    testing::CopyLog log{world};
    tagged(world, "ScoreDisplay", "Score", {3, 6, 0});
    engine::SceneObject* from = world.createObject("From");
    from->setPosition({1, -1, 0});
    engine::SceneObject* line = world.createObject("Line");
    auto* text = line->addComponent<engine::Text>();
    auto* bonus = line->addComponent<TimeBonusManager>();
    bonus->thisText = text;
    bonus->Prf_TextFly = kit.make("PlusText", "Untagged", true);
    bonus->TextSpnPos = from;
    bonus->SFX_BonusScoreText = kit.make("FlySound");
    bonus->SFX_PlusScor = kit.make("PaidSound");
    // The clock must be set before the first frame, since the component already shows the rounded
    // bonus after it. 6.5 gives 6.
    world.session().record<StgTmeManagerRecord>().tmr = 6.5f;
    world.session().record<UI_TextManagerRecord>().presentScore = 40;

    world.frame(kFrame);
    EXPECT_EQ(text->text, "Time Bonus : 6");
    run(world, 1.0f);
    engine::SceneObject* fly = world.findByPath("PlusText");
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->getComponent<engine::Text>()->text, "+6");
    EXPECT_NEAR(fly->position().z, 81, 1e-4f);
    EXPECT_EQ(log.count("FlySound"), 1);
    // Together with the next run this brackets the payment: nothing at about 2.98 s after the
    // first frame, 40 + 6 = 46 by about 3.01 s.
    run(world, 1.98f);
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 40);
    run(world, 0.03f);
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 46);
    EXPECT_TRUE(world.session().record<UI_TextManagerRecord>().checkScoreDisplay);
    EXPECT_EQ(log.count("PaidSound"), 1);
    EXPECT_EQ(fly->position(), (engine::Vec3{3, 6, 0}));
}

// ---------------------------------------------------------------- extra lives

class ExtraLifeTest : public ::testing::Test {
  protected:
    // No AppManager is created here, so a raised AddFrg stays up until the test clears it. Tests
    // that need the life to be granted add a manager themselves.
    void SetUp() override { world.createObject("Lives")->addComponent<LfeReplen>(); }
    // Sets the total, it does not add to it, and runs one frame so that the milestones are
    // compared with the new value.
    void score(int points) {
        scoreRecord.presentScore = points;
        world.frame(kFrame);
    }
    engine::World world;
    // The session records the tests drive.
    AppManagerRecord& stageRecord = world.session().record<AppManagerRecord>();
    LfeReplenRecord& milestones = world.session().record<LfeReplenRecord>();
    UI_TextManagerRecord& scoreRecord = world.session().record<UI_TextManagerRecord>();
};

TEST_F(ExtraLifeTest, EachMilestoneEarnsItsLifeOnce) {
    score(749);
    EXPECT_FALSE(stageRecord.AddFrg);
    score(750);
    EXPECT_TRUE(milestones.rchd_750);
    EXPECT_TRUE(stageRecord.AddFrg);
    stageRecord.AddFrg = false;  // granted
    score(800);
    EXPECT_FALSE(stageRecord.AddFrg);
    // The score goes from 1490 to 1530 without ever being 1500, so a milestone counts as reached
    // once the score is at or past it.
    score(1490);
    score(1530);  // a time bonus across 1500
    EXPECT_TRUE(milestones.rchd_1500);
    EXPECT_TRUE(stageRecord.AddFrg);
    EXPECT_FALSE(milestones.rchd_2250);
}

// AddFrg is a single flag, not a counter. Passing 750 and 1500 in the same frame raises it once,
// so the manager turns 2 lives into 3, not 4.
TEST_F(ExtraLifeTest, AJumpOverTwoMilestonesSetsBothFlagsButEarnsOneLife) {
    stageRecord.lfeCount = 2;
    world.createObject("Manager")->addComponent<AppManager>();
    world.frame(kFrame);
    score(700);
    score(1600);
    EXPECT_TRUE(milestones.rchd_750);
    EXPECT_TRUE(milestones.rchd_1500);
    EXPECT_FALSE(milestones.rchd_2250);
    run(world, 0.1f);
    EXPECT_EQ(stageRecord.lfeCount, 3);
    EXPECT_FALSE(stageRecord.AddFrg);
}

// 6750 is the last milestone. Once its flag is set and the life is taken, neither 7500 nor 20000
// raises AddFrg again.
TEST_F(ExtraLifeTest, NoLivesAfterTheLastMilestone) {
    score(6750);
    EXPECT_TRUE(milestones.rchd_750 && milestones.rchd_6000 && milestones.rchd_6750);
    stageRecord.AddFrg = false;
    score(7500);
    score(20000);
    EXPECT_FALSE(stageRecord.AddFrg);
}

TEST_F(ExtraLifeTest, ARestartFromTheFirstStageLetsMilestonesBeEarnedAgain) {
    score(800);
    stageRecord.AddFrg = false;
    auto* m = world.createObject("Manager")->addComponent<AppManager>();
    // Has to be set before the manager's first frame, in which the milestone flags are cleared.
    m->firstStge = true;
    scoreRecord.presentScore = 0;  // the score display's own reset
    world.frame(kFrame);
    EXPECT_FALSE(milestones.rchd_750);
    score(760);
    EXPECT_TRUE(milestones.rchd_750);
    EXPECT_TRUE(stageRecord.AddFrg);  // due, held at four lives
    // The first-stage start gives four lives, and at four the manager leaves AddFrg raised instead
    // of granting the life.
    EXPECT_EQ(stageRecord.lfeCount, 4);
}

}  // namespace
}  // namespace lilyhop
