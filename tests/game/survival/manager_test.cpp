// The survival run manager: start of a run, the game over with its music
// drop, panel, post request and advert rule, and the heart multiplier.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/components/audio_source.h"
#include "engine/components/slider.h"
#include "game/services/Leaderboard_Google.h"
#include "game/survival/AppManager_Surv.h"
#include "survival_world.h"

namespace lilyhop {
namespace {

using testing::kSurvFrame;
using testing::runSurv;

// Tests that check what a start clears must change the session before addManager, because that
// call already runs the manager's first frame. Later events are raised by setting a session flag
// and running on.
class ManagerTest : public ::testing::Test, public testing::SurvivalWorld {
  protected:
    // Builds the objects the manager works on, fills in its fields and runs one frame. The fields
    // are set before that frame so that the manager starts with them in place.
    AppManager_Surv* addManager(bool stage = false) {
        engine::SceneObject* o = world.createObject("GameManager");
        engine::SceneObject* slider = world.createObject("Slider");
        slide = slider->addComponent<engine::Slider>();
        slide->setValue(0);
        on = world.createObject("MultOn");
        on->setActive(false);
        off = world.createObject("MultOff");
        // The panel waits off to the side at x = 12; a game over slides it to x = 0.
        panel = place("Panel", "Untagged", {12, 0.5f, 0});
        // The multiplier's effect is later expected at this icon's position, 1.3, 6.5.
        place("HeartIcon", "HeartImg", {1.3f, 6.5f, 0});
        place("Respawn", "Respawn", {3, -6, 0});
        auto* m = o->addComponent<AppManager_Surv>();
        m->isStgs = stage;
        m->multSlid = slide;
        m->Txt_MultActv = on;
        m->Txt_MultNtActv = off;
        m->GO_UI = panel;
        m->Exp_MultIsActv = kit.make("Exp_MultIsActv");
        m->Prf_Txt_MultIsActv = kit.make("Prf_Txt_MultIsActv");
        m->SFX_Whoosh = kit.make("Whoosh");
        world.frame(kSurvFrame);
        return m;
    }
    // Kills the run and waits for the panel.
    void gameOver() {
        // The manager clears hsDed when it sees it, so this can be called repeatedly in one run.
        // One second covers the 0.8 s until the panel is in place.
        AppManager_SurvRecord::in(world.session()).hsDed = true;
        runSurv(world, 1);
    }
    engine::Slider* slide = nullptr;
    engine::SceneObject *on = nullptr, *off = nullptr, *panel = nullptr;
};

TEST_F(ManagerTest, AnEndlessRunStartsCleanAndPlacesTheFrog) {
    // State left by an earlier run is set first; the start of the new one must clear all of it.
    AppManager_SurvRecord::in(world.session()).multIsActv =
        AppManager_SurvRecord::in(world.session()).addMult = true;
    AppManager_SurvRecord::in(world.session()).Sta_isStgs = true;  // a stage was played before
    AppManager_SurvRecord::in(world.session()).hsDed = true;
    addFrog(true);
    frog()->setPosition({-2, 9, 10});
    addManager();
    EXPECT_EQ(world.frameRateTarget(), 300);
    EXPECT_FALSE(AppManager_SurvRecord::in(world.session()).multIsActv ||
                 AppManager_SurvRecord::in(world.session()).addMult);
    // Sta_isStgs and STA_isStgs are two separate flags. An endless start leaves both false and a
    // stage start sets both.
    EXPECT_FALSE(AppManager_SurvRecord::in(world.session()).Sta_isStgs);
    EXPECT_FALSE(AppManager_SurvRecord::in(world.session()).hsDed ||
                 AppManager_SurvRecord::in(world.session()).STA_isStgs);
    EXPECT_TRUE(AppManager_SurvRecord::in(world.session()).gamIsActv);
    // Only the height comes from the respawn point at 3, -6, 0. The frog's x becomes 0 and its z
    // of 10 is kept.
    EXPECT_EQ(frog()->position(), (engine::Vec3{0, -6, 10}));
    EXPECT_TRUE(adverts->gameId.size() > 0);  // initialised with the identifier
}

TEST_F(ManagerTest, AStageStartsWithTheMultiplierOffWhateverTheRunBeforeLeftOn) {
    // An endless run left with the multiplier on must not pay it, unseen, in a stage.
    AppManager_SurvRecord::in(world.session()).multIsActv = true;
    AppManager_SurvRecord::in(world.session()).addMult = true;
    addManager(true);
    EXPECT_FALSE(AppManager_SurvRecord::in(world.session()).multIsActv ||
                 AppManager_SurvRecord::in(world.session()).addMult);
    // A stage start turns both stage flags on, and each is read on its own elsewhere: Sta_isStgs
    // removes hearts, STA_isStgs changes what a hop or landing pays.
    EXPECT_TRUE(AppManager_SurvRecord::in(world.session()).Sta_isStgs &&
                AppManager_SurvRecord::in(world.session()).STA_isStgs);
}

TEST_F(ManagerTest, GameOverStopsTheCameraDropsTheMusicAndSlidesThePanelIn) {
    engine::SceneObject* music = place("Music", "GameMusic", {0, 0, 0});
    auto* source = music->addComponent<engine::AudioSource>();
    addManager();
    // Set by hand so that the check below shows the game over switching it off.
    cmFllwRecord::in(world.session()).cnFll = true;
    AppManager_SurvRecord::in(world.session()).hsDed = true;
    world.frame(kSurvFrame);
    // hsDed is cleared in the same frame that handles it, so one death leads to one game over.
    EXPECT_FALSE(cmFllwRecord::in(world.session()).cnFll ||
                 AppManager_SurvRecord::in(world.session()).gamIsActv ||
                 AppManager_SurvRecord::in(world.session()).hsDed);
    EXPECT_TRUE(Leaderboard_GoogleRecord::in(world.session()).postScore);
    EXPECT_FLOAT_EQ(source->pitch, 0.9f);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    // The panel stays at 12 for the first half second, then needs about 0.3 s to reach 0. The
    // three waits add up to 0.49 + 0.2 + 0.12 = 0.81 s.
    runSurv(world, 0.49f);
    EXPECT_FLOAT_EQ(panel->position().x, 12);
    runSurv(world, 0.2f);
    EXPECT_GT(panel->position().x, 0);
    runSurv(world, 0.12f);  // 0.8 s after the death was seen
    EXPECT_FLOAT_EQ(panel->position().x, 0);
    EXPECT_EQ(log.count("Whoosh"), 1);
}

TEST_F(ManagerTest, TheThirdGameOverShowsAnAdvertAndAnUnreadyOneWaits) {
    struct Step {
        bool ready;
        int count;  // "AdCnt" afterwards
        int shown;  // adverts shown so far
    };
    // The count grows with each game over and an advert is due from 3 on. Unready ones at the
    // third and fourth leave it at 3 and 4; the fifth finds one ready, shows it and sets the count
    // to 0. Three more bring the next advert.
    const Step steps[] = {{true, 1, 0}, {true, 2, 0}, {false, 3, 0}, {false, 4, 0},
                          {true, 0, 1}, {true, 1, 1}, {true, 2, 1},  {true, 0, 2}};
    addManager();
    int n = 0;
    for (const Step& s : steps) {
        adverts->ready = s.ready;
        gameOver();
        EXPECT_EQ(prefs.getInt("AdCnt"), s.count) << "game over " << ++n;
        EXPECT_EQ(adverts->shown, s.shown) << "game over " << n;
    }
}

TEST_F(ManagerTest, HeartsFillTheSliderAndTheClampTurnsTheMultiplierOn) {
    addManager();
    slide->setValue(0.6f);
    AppManager_SurvRecord::in(world.session()).addMult = true;
    world.frame(kSurvFrame);
    // 0.6 - 0.00005 + 0.34 = 0.93995. This is below 1, so the multiplier stays off.
    EXPECT_NEAR(slide->value(), 0.93995f, 1e-5f);  // the frame's drain comes first
    EXPECT_FALSE(AppManager_SurvRecord::in(world.session()).multIsActv);

    // 0.9 plus a heart's 0.34 would be 1.24. The slider stops at 1, and reaching that end switches
    // the multiplier on.
    slide->setValue(0.9f);
    AppManager_SurvRecord::in(world.session()).addMult = true;
    world.frame(kSurvFrame);
    EXPECT_FLOAT_EQ(slide->value(), 1);
    EXPECT_TRUE(AppManager_SurvRecord::in(world.session()).multIsActv);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    ASSERT_EQ(log.count("Exp_MultIsActv"), 1);
    // The whole log entry is compared, which ties the effect to the heart icon's position and not
    // just to its name.
    EXPECT_NE(
        std::find(log.copies.begin(), log.copies.end(), "Exp_MultIsActv at 1.300 6.500 0.000"),
        log.copies.end());
    EXPECT_EQ(log.count("Prf_Txt_MultIsActv"), 1);
}

TEST_F(ManagerTest, ThreeHeartsInQuickSuccessionClampTheSliderFull) {
    addManager();
    // Two hearts give about 0.68; the third would pass 1 even after the small drain (3 * 0.34 =
    // 1.02), so only the last one switches the multiplier on.
    for (int k = 0; k < 3; ++k) {
        AppManager_SurvRecord::in(world.session()).addMult = true;
        world.frame(kSurvFrame);
        EXPECT_EQ(AppManager_SurvRecord::in(world.session()).multIsActv, k == 2)
            << "heart " << k + 1;
    }
}

TEST_F(ManagerTest, AHeartCaughtWhileActiveWaitsUntilTheMultiplierEnds) {
    addManager();
    slide->setValue(0.9f);
    AppManager_SurvRecord::in(world.session()).addMult = true;
    world.frame(kSurvFrame);
    ASSERT_TRUE(AppManager_SurvRecord::in(world.session()).multIsActv);
    // The request is not dropped while the multiplier runs: the flag stays set and is used in the
    // first frame after it ends.
    AppManager_SurvRecord::in(world.session()).addMult = true;
    // A full slider drains in 2000 frames while active.
    for (int f = 0; f < 1990; ++f) world.frame(kSurvFrame);
    EXPECT_TRUE(AppManager_SurvRecord::in(world.session()).multIsActv);
    EXPECT_TRUE(AppManager_SurvRecord::in(world.session()).addMult);
    // Allows a few frames either side of 2000, so rounding in the drain does not decide the
    // result.
    for (int f = 0; f < 20 && AppManager_SurvRecord::in(world.session()).multIsActv; ++f)
        world.frame(kSurvFrame);
    EXPECT_FALSE(AppManager_SurvRecord::in(world.session()).multIsActv);
    EXPECT_TRUE(off->activeSelf());
    world.frame(kSurvFrame);
    EXPECT_FALSE(AppManager_SurvRecord::in(world.session()).addMult);
    // The slider had run down to 0, so the waiting heart brings it to exactly one share.
    EXPECT_FLOAT_EQ(slide->value(), 0.34f);
    // Not active: a heart's share drains in 6800 frames (22.7 s).
    for (int f = 0; f < 6750; ++f) world.frame(kSurvFrame);
    // After 6750 frames 0.34 - 6750 * 0.00005 = 0.0025 is left. The next 100 frames go past the
    // end, and the slider must stop at 0 instead of going negative.
    EXPECT_GT(slide->value(), 0);
    for (int f = 0; f < 100; ++f) world.frame(kSurvFrame);
    EXPECT_FLOAT_EQ(slide->value(), 0);
}

TEST_F(ManagerTest, TheGoalOfAStageWritesTheUnlockAtOnceAndLoadsThreeSecondsLater) {
    auto* m = addManager(true);
    // One string serves twice: as the preference key set to 1 and as the name of the scene to
    // load.
    m->Str_StgUnlckPrf = "Survival_Stage2";
    std::string loaded;
    // The replacement loader only records the name, so the test can see when a load is asked for
    // while its world stays as it is.
    world.setSceneLoader([&](engine::World&, const std::string& name) { loaded = name; });
    AppManager_SurvRecord::in(world.session()).Stgs_rchdGol = true;
    world.frame(kSurvFrame);
    // The unlock is saved in the frame the goal is seen, so it does not depend on the three
    // seconds before the load.
    EXPECT_EQ(prefs.getInt("Survival_Stage2"), 1);
    EXPECT_FALSE(AppManager_SurvRecord::in(world.session()).Stgs_rchdGol);
    // The load is still pending after 2.9 s and has been asked for by 3.1 s.
    runSurv(world, 2.9f);
    EXPECT_EQ(loaded, "");
    runSurv(world, 0.2f);
    EXPECT_EQ(loaded, "Survival_Stage2");
}

}  // namespace
}  // namespace lilyhop
