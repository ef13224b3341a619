// The survival score display with its pulse and best score, and the
// near-miss trigger.
#include <gtest/gtest.h>

#include "engine/components/text.h"
#include "game/survival/Surv_InitTxtMgr.h"
#include "game/survival/Surv_NrMiss.h"
#include "game/survival/Surv_TxtMgr.h"
#include "survival_world.h"

namespace lilyhop {
namespace {

using testing::kSurvFrame;
using testing::runSurv;

// Each test gets a new field with one running score keeper whose texts can be read directly. The
// two fields named for the over screen receive bare objects, while the score and best fields
// receive text components.
class ScoreTest : public ::testing::Test, public testing::SurvivalWorld {
  protected:
    void SetUp() override {
        AppManager_SurvRecord::in(world.session()).gamIsActv = true;
        // A leftover score makes the reset visible: the first test reads 0 only because the
        // manager clears it when it starts.
        Surv_TxtMgrRecord::in(world.session()).cur_Scre = 77;  // left by the last scene
        display = world.createObject("Score");
        score = display->addComponent<engine::Text>();
        best = world.createObject("Best")->addComponent<engine::Text>();
        overScore = world.createObject("OverScore")->addComponent<engine::Text>();
        overBest = world.createObject("OverBest")->addComponent<engine::Text>();
        auto* m = world.createObject("ScoreKeeper")->addComponent<Surv_TxtMgr>();
        m->txt_CurAmnt = score;
        m->GO_Txt_Curamnt = display;
        m->txt_BstAmnt = best;
        m->GO_Txt_Scre = overScore;
        m->GO_Txt_Bst = overBest;
        // The stored best has to be in place before the frame below, in which the manager starts
        // and reads it.
        prefs.setInt("BstScre", 10);
        world.frame(kSurvFrame);
    }
    // Largest x scale of the score during `seconds`.
    float peakScale(float seconds) {
        // The scale is sampled after every frame because a pulse rises and falls back between two
        // refreshes. 0.6 s is about 180 frames of 1/300 s. The stepping also drives whatever else
        // is pending in the world.
        float peak = 0;
        for (int f = 0; f < static_cast<int>(seconds / kSurvFrame); ++f) {
            world.frame(kSurvFrame);
            peak = std::max(peak, display->localScale().x);
        }
        return peak;
    }
    // The trigger is never moved onto the frog; tests call onTriggerEnter themselves, so the
    // moment of the near miss is exact.
    Surv_NrMiss* addNearMiss(engine::Vec3 at) {
        engine::SceneObject* o = addTrigger("Untagged", at, {2.4f, 0.6f});
        auto* n = o->addComponent<Surv_NrMiss>();
        n->Txt_NrMis = kit.make("Txt_NrMis");
        n->Exp_NrMis = kit.make("Exp_NrMis");
        return n;
    }
    engine::SceneObject* display = nullptr;
    engine::Text *score = nullptr, *best = nullptr, *overScore = nullptr, *overBest = nullptr;
};

TEST_F(ScoreTest, ASceneStartsAtZeroAndShowsTheStoredBest) {
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 0);
    EXPECT_EQ(score->text, "0");
    EXPECT_EQ(best->text, "10");
}

TEST_F(ScoreTest, GainsOfOneToThreePulseByTheirFactorAndOthersDoNot) {
    struct Case {
        int gain;
        float peak;
    };
    // The cases share one world, so the score runs 1, 3, 6, 12, 16 and the pulse must depend on
    // the gain, not on the total. Each 0.6 s wait lets a change be shown and its pulse end before
    // the next gain.
    for (const Case& c : {Case{1, 1.4f}, Case{2, 1.5f}, Case{3, 1.6f}, Case{6, 1}, Case{4, 1}}) {
        paySurvivalPoints(world.session(), c.gain);
        EXPECT_NEAR(peakScale(0.6f), c.peak, 0.01f) << "gain " << c.gain;
        EXPECT_EQ(score->text, std::to_string(Surv_TxtMgrRecord::in(world.session()).cur_Scre));
        EXPECT_FLOAT_EQ(display->localScale().x, 1);
    }
}

TEST_F(ScoreTest, TheScreenLagsByAFifthOfASecondAndTheBestRisesDuringTheRun) {
    Surv_TxtMgrRecord::in(world.session()).cur_Scre = 10;  // equal to the best: nothing written
    // Writing the score directly bypasses paySurvivalPoints, so the flag that asks for a refresh
    // is raised by hand.
    Surv_TxtMgrRecord::in(world.session()).chkScre = true;
    runSurv(world, 0.5f);  // the requests of every frame until the first refresh have all run
    EXPECT_EQ(prefs.getInt("BstScre"), 10);
    paySurvivalPoints(world.session(), 1);
    // 0.19 s stops just short of the 0.2 s delay and the next 0.02 s crosses it, at 0.21 s.
    runSurv(world, 0.19f);
    EXPECT_EQ(score->text, "10");
    runSurv(world, 0.02f);
    EXPECT_EQ(score->text, "11");
    EXPECT_EQ(overScore->text, "11");
    EXPECT_EQ(prefs.getInt("BstScre"), 11);
    EXPECT_EQ(best->text, "11");
    EXPECT_EQ(overBest->text, "11");
}

TEST_F(ScoreTest, AHopAndANearMissWithinAFifthOfASecondShowAsOneChangeOfThree) {
    addFrog();
    Surv_NrMiss* miss = addNearMiss({0.5f, 0, 0});
    miss->onTriggerEnter(*frog()->getComponent<engine::BoxCollider2D>());  // pays 2 at 0.25 s
    runSurv(world, 0.1f);
    world.session().record<CtrlButtonsRecord>().Up =
        true;  // +1 at 0.1 s, shown at 0.3 s with the near miss
    // These frames run from 0.1 s to 0.7 s and so contain both payments and the refresh. A peak of
    // 1.6 means one gain of 3; separate refreshes would have peaked at 1.4 and 1.5.
    const float peak = peakScale(0.6f);
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 3);
    EXPECT_NEAR(peak, 1.6f, 0.01f);
    EXPECT_EQ(log.count("Txt_NrMis"), 1);
}

TEST_F(ScoreTest, ANearMissPaysOnceAndNothingWhenTheFrogDiesWithinAQuarterSecond) {
    addFrog();
    Surv_NrMiss* miss = addNearMiss({0, 0, 0});
    // The reference turns false once the object is destroyed, which the plain pointer could not
    // tell.
    engine::ObjectRef handle(&miss->object());
    AppManager_SurvRecord::in(world.session()).multIsActv = true;
    miss->onTriggerEnter(*frog()->getComponent<engine::BoxCollider2D>());
    // The second entry comes before the first has paid. With the multiplier one near miss gives 2
    // x 3 = 6, so a double payment would show as 12.
    miss->onTriggerEnter(*frog()->getComponent<engine::BoxCollider2D>());
    runSurv(world, 0.3f);
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 6);
    EXPECT_FALSE(handle);

    Surv_NrMiss* late = addNearMiss({0, 0, 0});
    late->onTriggerEnter(*frog()->getComponent<engine::BoxCollider2D>());
    runSurv(world, 0.1f);
    // The game ends 0.1 s after the touch, before the payment due at 0.25 s, so the score must
    // stay at 6 although 0.4 s pass in all.
    AppManager_SurvRecord::in(world.session()).gamIsActv = false;  // the frog died
    runSurv(world, 0.3f);
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 6);
    EXPECT_EQ(log.count("Txt_NrMis"), 1);
    EXPECT_FALSE(late->object().isBeingDestroyed());
}

// The menu text has its own component, which reads the same preferences; the 10 comes from SetUp.
TEST_F(ScoreTest, TheMenuBestShowsTheStoredValue) {
    auto* text = world.createObject("MenuBest")->addComponent<engine::Text>();
    auto* m = world.createObject("Menu")->addComponent<Surv_InitTxtMgr>();
    m->txt_Bst = text;
    world.frame(kSurvFrame);
    EXPECT_EQ(text->text, "10");
}

}  // namespace
}  // namespace lilyhop
