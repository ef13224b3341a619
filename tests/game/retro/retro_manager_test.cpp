// The retro stage manager and the timer bar: lives and their four icons,
// spawning, the five home slots, stage clear, game over.
#include <gtest/gtest.h>

#include <string>

#include "engine/components/slider.h"
#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/arcade/shared_state.h"
#include "game/retro/AppManager_Retro.h"
#include "game/retro/RetroBarTint.h"
#include "game/retro/TimerBarManager.h"
#include "retro_test_world.h"

namespace lilyhop {
namespace {

using R = AppManager_RetroRecord;
using testing::kRetroFrame;
using testing::runRetro;

// Runs the stage manager and the timer bar in a small hand-built world and reads the result from
// the session records, icons, panels and slider. SetUp wires the objects but runs no frame, so a
// test can still change fields and plant leftover records before the manager starts. arrive() and
// die() play the frog's part: they set the flag it would set, remove it and run one frame in which
// the manager reacts. The session records are the shared state between the tests, the manager and
// the bar.
class RetroManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::resetRetroWorldRecords();
        // Only the name of a requested scene is recorded and nothing is loaded, so the world
        // outlives a stage change and can be checked afterwards.
        world.setSceneLoader(
            [this](engine::World&, const std::string& name) { loaded.push_back(name); });
        spawn = world.createObject("Spawn");
        spawn->setPosition({0, -6, 0});
        goPanel = world.createObject("GameOver");
        defButton = world.createObject("Retry");
        notice = world.createObject("MoreStages");
        for (int i = 0; i < 4; ++i) icons[i] = world.createObject("Life" + std::to_string(i));
        auto* bar = world.createObject("TimerBar");
        slider = bar->addComponent<engine::Slider>();
        auto* o = world.createObject("Manager");
        m = o->addComponent<AppManager_Retro>();
        m->Prf_Froggy = kit.make("RetroFrog", "Player");
        m->FroggySpnPos = spawn;
        m->firstStge = true;
        m->stgTme = 66;
        m->GO_Display = goPanel;
        m->UI_Life0 = icons[0];
        m->UI_Life1 = icons[1];
        m->UI_Life2 = icons[2];
        m->UI_Life3 = icons[3];
        m->nxtStgeString = "Retro_Next";
        m->DefBttn = defButton;
        m->SFX_RetroStageClr = kit.make("ClearSound");
        m->moreStagesComingObj = notice;
        bar->addComponent<TimerBarManager>()->thsSlider = slider;
    }

    engine::SceneObject* frog() const { return world.findWithTag("Player"); }
    // One character per icon from Life0 to Life3, '1' for shown: "1100" means the first two are
    // on.
    std::string iconsShown() const {
        std::string s;
        for (auto* icon : icons) s += icon->activeSelf() ? '1' : '0';
        return s;
    }
    void startWithFrog() {
        // The first frog is due 5 s after the start; two spare frames cover the starting frame and
        // rounding. A failed ASSERT leaves only this helper, so the calling test runs on.
        runRetro(world, 5.0f + 2 * kRetroFrame);
        ASSERT_NE(frog(), nullptr);
    }
    // Stands in for the frog: reports and removes itself.
    void arrive() {
        R::in(world.session()).gotToTarget = true;
        // With no frog on the field the flag is still raised, which the stray and late arrivals
        // below rely on.
        if (auto* f = frog()) world.destroy(f);
        world.frame(kRetroFrame);
    }
    void die() {
        R::in(world.session()).isDead = true;
        if (auto* f = frog()) world.destroy(f);
        world.frame(kRetroFrame);
    }

    // Must stay declared before log, which is built from it; for the same reason it is destroyed
    // after log.
    engine::World world;
    testing::TemplateKit kit;
    testing::CopyLog log{world};
    std::vector<std::string> loaded;
    AppManager_Retro* m = nullptr;
    engine::Slider* slider = nullptr;
    engine::SceneObject *spawn, *goPanel, *defButton, *notice;
    engine::SceneObject* icons[4];
};

TEST_F(RetroManagerTest, AFirstStageStartsWithFiveLivesAndTheFirstFrogFiveSecondsLater) {
    R::in(world.session()).lfeCount = 2;
    R::in(world.session()).target4Done = true;
    R::in(world.session()).targetCounter = 3;
    R::in(world.session()).isPlaying = true;  // left over from a stage quit in play
    world.session().record<UI_TextManagerRecord>().presentScore = 321;
    icons[3]->setActive(false);
    world.frame(kRetroFrame);
    EXPECT_EQ(world.frameRateTarget(), 300);
    EXPECT_FALSE(goPanel->activeSelf());
    EXPECT_EQ(R::in(world.session()).lfeCount, 5);
    EXPECT_EQ(iconsShown(), "1111");
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 0);
    EXPECT_TRUE(world.session().record<UI_TextManagerRecord>().checkScoreDisplay);
    EXPECT_FALSE(R::in(world.session()).target4Done);
    EXPECT_EQ(R::in(world.session()).targetCounter, 0);
    EXPECT_TRUE(R::in(world.session()).STATIC_firstStge);
    EXPECT_FLOAT_EQ(R::in(world.session()).static_stgTme, 66);
    EXPECT_FALSE(R::in(world.session()).isPlaying);
    EXPECT_FLOAT_EQ(slider->value(), 1);  // no drain before the first frog

    // With the frame above, this stops at about 4.983 s and the next run at about 5.013 s, which
    // pins the spawn to 5 s.
    runRetro(world, 4.98f);
    EXPECT_EQ(frog(), nullptr);
    runRetro(world, 0.03f);
    ASSERT_NE(frog(), nullptr);
    EXPECT_TRUE(R::in(world.session()).isPlaying);
    EXPECT_EQ(frog()->position(), spawn->position());
}

TEST_F(RetroManagerTest, DeathsTakeIconsAndTheLastLifeEndsTheGame) {
    startWithFrog();
    // The icons show the lives in reserve, one less than the count: 4 lives give three icons, the
    // last life none. The starting five fill all four.
    const struct {
        int lives;
        const char* icons;
    } steps[] = {{4, "1110"}, {3, "1100"}, {2, "1000"}, {1, "0000"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.lives);
        die();
        EXPECT_EQ(R::in(world.session()).lfeCount, s.lives);
        EXPECT_EQ(iconsShown(), s.icons);
        // die() has already run one frame, so the two checks fall just before and just after the 2
        // s respawn wait.
        runRetro(world, 1.98f);
        EXPECT_EQ(frog(), nullptr);
        runRetro(world, 0.03f);
        ASSERT_NE(frog(), nullptr);
    }
    die();
    EXPECT_EQ(R::in(world.session()).lfeCount, 0);
    EXPECT_TRUE(goPanel->activeSelf());
    EXPECT_EQ(engine::UiSelection::selected(world), defButton);
    EXPECT_FALSE(R::in(world.session()).isPlaying);
    runRetro(world, 5);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(RetroManagerTest, ArrivalsBringTheNextFrogHalfASecondLaterAndTheFifthClearsTheStage) {
    m->isFinalStage = true;
    startWithFrog();
    EXPECT_FALSE(notice->activeSelf());
    for (int n = 1; n <= 4; ++n) {
        arrive();
        EXPECT_EQ(R::in(world.session()).targetCounter, n);
        runRetro(world, 0.48f);
        EXPECT_EQ(frog(), nullptr);
        runRetro(world, 0.03f);
        ASSERT_NE(frog(), nullptr);
    }
    // Read before the fifth arrival, so the later comparison covers the arrival frame too. At
    // 0.00005 a frame, a running bar would lose about 0.074 in 4.95 s.
    const float barBefore = slider->value();
    arrive();
    EXPECT_FALSE(R::in(world.session()).isPlaying);
    EXPECT_EQ(log.count("ClearSound"), 1);
    EXPECT_TRUE(notice->activeSelf());
    runRetro(world, 4.95f);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(frog(), nullptr);
    EXPECT_FLOAT_EQ(slider->value(), barBefore);  // the bar stopped
    runRetro(world, 0.06f);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], "Retro_Next");
    // A stray sixth report spawns nothing.
    arrive();
    runRetro(world, 1);
    EXPECT_EQ(frog(), nullptr);
}

TEST_F(RetroManagerTest, ALaterStageKeepsLivesAndScoreButNotTheSlots) {
    m->firstStge = false;
    R::in(world.session()).lfeCount = 3;
    world.session().record<UI_TextManagerRecord>().presentScore = 456;
    R::in(world.session()).target0Done = R::in(world.session()).target2Done = true;
    R::in(world.session()).targetCounter = 5;
    startWithFrog();
    EXPECT_EQ(R::in(world.session()).lfeCount, 3);
    EXPECT_EQ(iconsShown(), "1100");
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 456);
    EXPECT_FALSE(R::in(world.session()).target0Done || R::in(world.session()).target2Done);
    EXPECT_EQ(R::in(world.session()).targetCounter, 0);
    EXPECT_FALSE(R::in(world.session()).STATIC_firstStge);
}

TEST_F(RetroManagerTest, AnOutOfRangeLifeCountSpawnsNothing) {
    m->firstStge = false;
    R::in(world.session()).lfeCount = 7;
    runRetro(world, 6);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_FALSE(goPanel->activeSelf());
}

TEST_F(RetroManagerTest, TheBarDrainsPerFrameOnlyInPlayAndNotInPause) {
    startWithFrog();
    const float v0 = slider->value();
    runRetro(world, 1);  // 300 frames
    EXPECT_NEAR(v0 - slider->value(), 300 * 0.00005f, 1e-4f);
    // Frames still run at time scale 0, so a drain counted per frame has to notice the pause by
    // itself.
    world.setTimeScale(0);
    const float paused = slider->value();
    for (int i = 0; i < 100; ++i) world.frame(kRetroFrame);
    EXPECT_FLOAT_EQ(slider->value(), paused);
    world.setTimeScale(1);
    die();  // the respawn wait still drains
    const float waiting = slider->value();
    // One second lies inside the 2 s respawn wait, so no frog is back yet. The usual 300 frames
    // take 0.015, more than the 0.01 asked for.
    runRetro(world, 1);
    EXPECT_LT(slider->value(), waiting - 0.01f);
}

TEST_F(RetroManagerTest, NothingRefillsTheBar) {
    startWithFrog();
    runRetro(world, 1);
    const float drained = slider->value();
    slider->setValue(1);  // raised from outside
    // A single frame undoes the raise; the margin of 0.001 equals 20 frames of drain. Lower values
    // set from outside do take effect, which the empty-bar tests use.
    runRetro(world, kRetroFrame);
    EXPECT_LE(slider->value(), drained);
    EXPECT_GT(slider->value(), drained - 0.001f);
}

TEST_F(RetroManagerTest, TheBarTurnsRedInItsLastQuarter) {
    auto* fill = world.createObject("Fill")->addComponent<engine::ImageWidget>();
    auto* tint = world.createObject("Tint")->addComponent<RetroBarTint>();
    tint->bar = slider;
    tint->fill = fill;
    // No frog has spawned, so the bar does not drain and the tint reads the values set here. The
    // limit itself counts as low: 0.26 is normal, 0.25 is red.
    slider->setValue(0.26f);
    world.frame(kRetroFrame);
    EXPECT_EQ(fill->color(), tint->normalColor);
    slider->setValue(0.25f);
    world.frame(kRetroFrame);
    EXPECT_EQ(fill->color(), tint->lowColor);
}

TEST_F(RetroManagerTest, AnEmptyBarEndsTheGameAtOnceWithLivesLeft) {
    startWithFrog();
    die();
    EXPECT_EQ(R::in(world.session()).lfeCount, 4);
    runRetro(world, 2.1f);
    ASSERT_NE(frog(), nullptr);
    // At 0.00005 a frame, 0.00012 is used up in the third of the six frames run here. The 4
    // remaining lives then drop to 0 together and the frog is removed.
    slider->setValue(0.00012f);
    runRetro(world, 0.02f);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_EQ(R::in(world.session()).lfeCount, 0);
    EXPECT_TRUE(goPanel->activeSelf());
    EXPECT_EQ(engine::UiSelection::selected(world), defButton);
    runRetro(world, 5);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_EQ(R::in(world.session()).lfeCount, 0);
}

TEST_F(RetroManagerTest, TheGameOverSticksAgainstPendingSpawnsAndLateReports) {
    startWithFrog();
    for (int n = 1; n <= 4; ++n) {
        arrive();
        // 0.55 s lets the next frog appear. The fourth arrival gets no such wait, so its spawn is
        // still pending when the bar empties.
        if (n < 4) runRetro(world, 0.55f);
    }
    // The bar runs out inside the 0.5 s wait for the next frog.
    slider->setValue(0.00004f);
    runRetro(world, 0.02f);
    EXPECT_TRUE(goPanel->activeSelf());
    runRetro(world, 1);
    EXPECT_EQ(frog(), nullptr);
    // A late arrival report neither clears the stage nor loads one.
    arrive();
    // This report would be the fifth arrival and clear the stage if the game were still on; 6 s
    // would also outlast the 5 s wait before a load.
    runRetro(world, 6);
    EXPECT_EQ(log.count("ClearSound"), 0);
    EXPECT_TRUE(loaded.empty());
}

}  // namespace
}  // namespace lilyhop
