// The arcade stage manager: lives and their icons, frog spawning, home slots,
// stage clear, game over and extra lives.
#include <gtest/gtest.h>

#include <string>

#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/runtime/game_assets.h"
#include "engine/tween/tween.h"
#include "game/arcade/AppManager.h"
#include "game/arcade/direct_stage_launch.h"
#include "game/register_components.h"
#include "manager_test_kit.h"

namespace lilyhop {
namespace {

using testing::kFrame;
using testing::run;

// Drives AppManager through the session records instead of real play. SetUp builds a bare scene
// with a spawn point, two panels, three life icons and sound templates. A test then raises flags
// in the records as a frog or the clock would, runs frames of 1/600 s, and reads the records, the
// icons, the panels and the log of template copies. The manager starts with the first frame run,
// so firstStge and the life count must be set before that frame. The closing test needs no world:
// it checks how prepareDirectStageLaunch treats a session.
class StageManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The loader just notes the requested name, so the scene under test stays in place and a
        // stage change can be checked by what was asked for.
        world.setSceneLoader(
            [this](engine::World&, const std::string& name) { loaded.push_back(name); });
        spawn = world.createObject("Spawn");
        spawn->setPosition({0, -5, 0});
        // Left active on purpose, unlike the clear banner below: the first-stage test expects the
        // manager to hide it on its first frame.
        goPanel = world.createObject("GameOver");
        clearBanner = world.createObject("Clear");
        clearBanner->setActive(false);
        defButton = world.createObject("Retry");
        for (int i = 0; i < 3; ++i) icons[i] = world.createObject("Life" + std::to_string(i));

        auto* o = world.createObject("Manager");
        m = o->addComponent<AppManager>();
        // The tag matters more than the name here, since frog() and frogCount() find the copies by
        // "Player".
        m->Prf_Froggy = kit.make("Frog", "Player");
        m->FroggySpnPos = spawn;
        m->stgTme = 60;
        m->nxtStgeString = "Stage2";
        m->GO_Display = goPanel;
        m->Clear_Display = clearBanner;
        m->UI_Life0 = icons[0];
        m->UI_Life1 = icons[1];
        m->UI_Life2 = icons[2];
        m->DefBttn = defButton;
        m->SFX_Dittie0 = kit.make("Dittie0");
        m->SFX_Dittie1 = kit.make("Dittie1");
        m->SFX_Dittie2 = kit.make("Dittie2");
        m->SFX_Dittie3 = kit.make("Dittie3");
        m->SFX_FrgThud = kit.make("Thud");
        m->Txt_LfeRepln = kit.make("LifeBanner");
    }

    engine::SceneObject* frog() const { return world.findWithTag("Player"); }
    int frogCount() const { return static_cast<int>(world.findAllWithTag("Player").size()); }
    // One character per icon, from Life0 to Life2, with 1 for active. "110" means that just the
    // third icon is hidden.
    std::string iconsShown() const {
        std::string s;
        for (auto* icon : icons) s += icon->activeSelf() ? '1' : '0';
        return s;
    }
    // Starts the stage and waits for the first frog (2 s).
    void startWithFrog() {
        // The two frames beyond 2 s give the spawn some slack, so the check below does not sit
        // exactly on the delay.
        run(world, 2.0f + 2 * kFrame);
        ASSERT_NE(frog(), nullptr);
    }
    // Stands in for the frog reaching a slot: it reports and removes itself.
    void arrive() {
        // Flag and removal both come before the frame, so the manager meets them together, as one
        // arrival.
        stageRecord.gotToTarget = true;
        if (auto* f = frog()) world.destroy(f);
        world.frame(kFrame);
    }

    // Declared ahead of the record references and the log, because members are initialised in
    // declaration order and those are built from the world.
    engine::World world;
    // The session records the tests drive.
    AppManagerRecord& stageRecord = world.session().record<AppManagerRecord>();
    LfeReplenRecord& milestones = world.session().record<LfeReplenRecord>();
    UI_TextManagerRecord& scoreRecord = world.session().record<UI_TextManagerRecord>();
    testing::TemplateKit kit;
    testing::CopyLog log{world};
    std::vector<std::string> loaded;
    AppManager* m = nullptr;
    engine::SceneObject *spawn, *goPanel, *clearBanner, *defButton;
    engine::SceneObject* icons[3];
};

TEST_F(StageManagerTest, FirstStageResetsLivesAndMilestonesAndSpawnsTheFrogTwoSecondsLater) {
    m->firstStge = true;
    // Leftovers of an earlier run, chosen to differ from a fresh start, so the checks below can
    // tell a reset from values that were left alone.
    stageRecord.lfeCount = 1;
    stageRecord.AddFrg = true;
    stageRecord.target2Done = true;
    milestones.rchd_750 = milestones.rchd_6750 = true;
    icons[2]->setActive(false);

    world.frame(kFrame);
    EXPECT_EQ(world.frameRateTarget(), 600);
    EXPECT_FALSE(goPanel->activeSelf());
    EXPECT_EQ(stageRecord.lfeCount, 4);
    EXPECT_EQ(iconsShown(), "111");
    EXPECT_FALSE(stageRecord.AddFrg);
    EXPECT_FALSE(stageRecord.target2Done);
    EXPECT_FALSE(milestones.rchd_750 || milestones.rchd_6750);
    EXPECT_TRUE(stageRecord.STATIC_firstStge);
    EXPECT_FLOAT_EQ(stageRecord.static_stgTme, 60);
    EXPECT_FALSE(stageRecord.isPlaying);

    // Brackets the 2 s delay: with the frame above, about 1.992 s have passed here and about 2.012
    // s after the next run.
    run(world, 1.99f);
    EXPECT_EQ(frog(), nullptr);
    run(world, 0.02f);
    ASSERT_NE(frog(), nullptr);
    EXPECT_TRUE(stageRecord.isPlaying);
    EXPECT_TRUE(world.playing());  // the clock and the spawners step with it
    EXPECT_EQ(frog()->position(), spawn->position());
    // Grows to its stage size over 0.5 s, then lands with a thud and a shake.
    run(world, 0.25f);
    // The copy starts at scale 1 and shrinks to 0.09, so halfway is (1 + 0.09) / 2 = 0.545. The
    // spawn came about 0.01 s before this stretch began, and at 1.82 per second that shifts the
    // value by about 0.02, hence the wide tolerance.
    EXPECT_NEAR(frog()->localScale().x, 0.545f, 0.03f);  // halfway, linear
    EXPECT_EQ(log.count("Thud"), 0);
    // Brings the total to at least 0.51 s after the spawn, just past the 0.5 s scaling, so the
    // final size and the thud are both due.
    run(world, 0.26f);
    EXPECT_NEAR(frog()->localScale().x, 0.09f, 1e-5f);
    EXPECT_NEAR(frog()->localScale().y, 0.11f, 1e-5f);
    EXPECT_EQ(log.count("Thud"), 1);
    run(world, 0.3f);
    EXPECT_EQ(frog()->position(), spawn->position());  // the shake ends where it began
}

TEST_F(StageManagerTest, LaterStageKeepsLivesAndMilestones) {
    // firstStge stays unset, which is what makes the manager keep the lives, the milestones and
    // the score it finds.
    stageRecord.lfeCount = 2;
    milestones.rchd_1500 = true;
    scoreRecord.presentScore = 1600;
    world.frame(kFrame);
    EXPECT_EQ(stageRecord.lfeCount, 2);
    EXPECT_TRUE(milestones.rchd_1500);
    EXPECT_EQ(scoreRecord.presentScore, 1600);
    EXPECT_EQ(iconsShown(), "100");
    EXPECT_FALSE(stageRecord.STATIC_firstStge);
}

TEST_F(StageManagerTest, LifeIconsFollowTheLifeCount) {
    // The icons count the lives in reserve, one fewer than lfeCount: 4 lives show three icons and
    // 1 life shows none.
    const struct {
        int lives;
        const char* shown;
    } cases[] = {{4, "111"}, {3, "110"}, {2, "100"}, {1, "000"}};
    for (const auto& c : cases) {
        stageRecord.lfeCount = c.lives;
        // Called directly with no frame run, so the icons follow from this call and the record
        // alone.
        m->ChkLives();
        EXPECT_EQ(iconsShown(), c.shown) << c.lives << " lives";
    }
}

TEST_F(StageManagerTest, DeathTakesOneLifeAndTheNextFrogComesTwoSecondsLater) {
    m->firstStge = true;
    startWithFrog();
    stageRecord.isDead = true;
    world.destroy(frog());
    world.frame(kFrame);
    // The manager clears the flag as it handles it, so one death costs one life however many
    // frames follow.
    EXPECT_FALSE(stageRecord.isDead);
    EXPECT_EQ(stageRecord.lfeCount, 3);
    EXPECT_EQ(iconsShown(), "110");
    EXPECT_TRUE(stageRecord.isPlaying);  // the clock keeps running meanwhile
    // Together with the 0.03 s below this brackets the 2 s wait, at 1.98 s and 2.01 s after the
    // death was handled.
    run(world, 1.98f);
    EXPECT_EQ(frog(), nullptr);
    run(world, 0.03f);
    EXPECT_EQ(frogCount(), 1);
}

TEST_F(StageManagerTest, LosingTheLastLifeOpensGameOverWithItsButtonSelected) {
    // firstStge must stay unset here, or the start would put the count back to 4 and this death
    // would not be the last.
    stageRecord.lfeCount = 1;
    auto* countdown = world.createObject("Countdown");
    // The manager finds the countdown sound by this tag and removes it when the game ends.
    countdown->setTag("CntDwnAud");
    startWithFrog();
    EXPECT_TRUE(goPanel->activeSelf() == false);
    stageRecord.isDead = true;
    world.destroy(frog());
    world.frame(kFrame);
    EXPECT_EQ(stageRecord.lfeCount, 0);
    EXPECT_FALSE(stageRecord.isPlaying);
    EXPECT_FALSE(world.playing());
    EXPECT_TRUE(goPanel->activeSelf());
    EXPECT_EQ(engine::UiSelection::selected(world), defButton);
    EXPECT_EQ(world.findWithTag("CntDwnAud"), nullptr);
    // Longer than the 2 s respawn delay, so a frog scheduled by the last death would have shown
    // up.
    run(world, 3);
    EXPECT_EQ(frog(), nullptr);
}

TEST_F(StageManagerTest, TimeOutEndsTheGameAtOnceWithoutTakingALife) {
    m->firstStge = true;
    startWithFrog();
    // Kept to compare identity at the end: the same frog must still stand there, neither removed
    // nor replaced.
    engine::SceneObject* inPlay = frog();
    stageRecord.outOfTime = true;
    world.frame(kFrame);
    EXPECT_FALSE(stageRecord.outOfTime);
    EXPECT_FALSE(stageRecord.isPlaying);
    EXPECT_FALSE(world.playing());
    EXPECT_TRUE(goPanel->activeSelf());
    EXPECT_EQ(engine::UiSelection::selected(world), defButton);
    EXPECT_EQ(stageRecord.lfeCount, 4);
    EXPECT_EQ(frog(), inPlay);
}

TEST_F(StageManagerTest, ArrivalsPlayTheirDittiesAndTheFourthClearsTheStage) {
    m->firstStge = true;
    auto* countdown = world.createObject("Countdown");
    countdown->setTag("CntDwnAud");
    startWithFrog();
    const char* ditties[] = {"Dittie0", "Dittie1", "Dittie2"};
    // Three arrivals leave the stage running. Each raises the counter, plays the ditty of its
    // number and brings the next frog after 0.5 s, checked at 0.49 s and 0.51 s, which is sooner
    // than the 2 s after a death.
    for (int slot = 0; slot < 3; ++slot) {
        arrive();
        EXPECT_EQ(m->targetCounter, slot + 1);
        EXPECT_EQ(log.count(ditties[slot]), 1);
        run(world, 0.49f);
        EXPECT_EQ(frog(), nullptr) << "slot " << slot;
        run(world, 0.02f);
        EXPECT_EQ(frogCount(), 1) << "slot " << slot;
    }
    arrive();
    EXPECT_EQ(log.count("Dittie3"), 1);
    EXPECT_FALSE(stageRecord.isPlaying);
    EXPECT_FALSE(world.playing());
    EXPECT_TRUE(clearBanner->activeSelf());
    EXPECT_EQ(world.findWithTag("CntDwnAud"), nullptr);
    EXPECT_EQ(stageRecord.lfeCount, 4);

    m->SpnFrog();  // a late spawn request finds the stage cleared
    EXPECT_EQ(frog(), nullptr);
    // The next stage is requested 9 s after the clear: nothing yet at 8.98 s, one request at 9.01
    // s.
    run(world, 8.98f);
    EXPECT_TRUE(loaded.empty());
    run(world, 0.03f);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], "Stage2");
    EXPECT_EQ(frog(), nullptr);
}

TEST_F(StageManagerTest, PendingSpawnsYieldOneFrog) {
    m->firstStge = true;
    startWithFrog();
    world.destroy(frog());
    // Requests at 0, 0.1 and 0.2 s all fall due within the run below. The first brings a frog and
    // the later ones find it in play. The old frog was removed without isDead, so no death adds a
    // spawn of its own.
    for (int i = 0; i < 3; ++i) m->invoke("SpnFrog", 0.1f * i);
    run(world, 0.5f);
    EXPECT_EQ(frogCount(), 1);
}

TEST_F(StageManagerTest, ExtraLifeEarnedAtFourLivesIsGrantedAtTheNextDeath) {
    m->firstStge = true;
    startWithFrog();
    stageRecord.AddFrg = true;
    run(world, 0.1f);
    EXPECT_TRUE(stageRecord.AddFrg);  // stays due at four lives
    EXPECT_EQ(log.count("LifeBanner"), 0);

    stageRecord.isDead = true;
    world.destroy(frog());
    // This frame just takes the life, 4 to 3. The pending extra life is granted one frame later, 3
    // to 4, which is why the two frames are checked separately.
    world.frame(kFrame);
    EXPECT_EQ(stageRecord.lfeCount, 3);
    world.frame(kFrame);
    EXPECT_EQ(stageRecord.lfeCount, 4);
    EXPECT_FALSE(stageRecord.AddFrg);
    EXPECT_EQ(log.count("LifeBanner"), 1);
    EXPECT_EQ(iconsShown(), "111");
    // Long enough for the respawn after the death, and the count shows that the extra life brings
    // no second frog.
    run(world, 2.1f);
    EXPECT_EQ(frogCount(), 1);
}

TEST_F(StageManagerTest, ExtraLifeWithFewerLivesIsGrantedAtOnce) {
    // Below the limit of four, so a single frame is enough to grant the life.
    stageRecord.lfeCount = 2;
    startWithFrog();
    stageRecord.AddFrg = true;
    world.frame(kFrame);
    EXPECT_EQ(stageRecord.lfeCount, 3);
    EXPECT_EQ(iconsShown(), "110");
    EXPECT_EQ(log.count("LifeBanner"), 1);
    run(world, 2.1f);
    EXPECT_EQ(frogCount(), 1);  // the frog in play stays the only one
}

}  // namespace
}  // namespace lilyhop

namespace lilyhop {
namespace {

// However the game ends, it stays over: the spawn a death scheduled brings no
// frog, and deaths, arrivals and extra lives reported later count for nothing.
TEST_F(StageManagerTest, AGameOverSticks) {
    enum class End { TimeOut, LastLife, PauseExit };
    for (End end : {End::TimeOut, End::LastLife, End::PauseExit}) {
        SCOPED_TRACE(static_cast<int>(end));
        resetArcadeRecords(world.session());  // each round is a run of its own in this world
        engine::UiSelection::reset(world);
        // Two lives, so the death below leaves one: the game is still on and a spawn is pending
        // when the chosen end arrives.
        stageRecord.lfeCount = 2;
        goPanel->setActive(false);
        world.frame(kFrame);  // the first round starts the manager
        // Spawns at once instead of waiting 2 s. In the first round the spawn from the manager's
        // own start is therefore still pending too, and must also bring no frog.
        m->SpnFrog();
        ASSERT_NE(frog(), nullptr);
        // The frog dies: a spawn is due 2 s later.
        stageRecord.isDead = true;
        world.destroy(frog());
        world.frame(kFrame);
        ASSERT_EQ(stageRecord.lfeCount, 1);
        switch (end) {
            case End::TimeOut:
                stageRecord.outOfTime = true;
                break;
            case End::LastLife:
                stageRecord.lfeCount = 1;
                m->SpnFrog();  // a frog in play, then its death
                stageRecord.isDead = true;
                world.destroy(frog());
                break;
            case End::PauseExit:
                stageRecord.isPlaying = false;  // what the dialog's exit does
                stageRecord.isGameOver = true;
                break;
        }
        world.frame(kFrame);
        // Read after the end was handled: 0 for the last life, 1 for the time-out and the pause
        // exit. The late reports below must leave it there.
        const int lives = stageRecord.lfeCount;
        stageRecord.gotToTarget = true;
        stageRecord.AddFrg = true;
        stageRecord.isDead = true;
        run(world, 3);
        EXPECT_EQ(frog(), nullptr);
        EXPECT_FALSE(stageRecord.isPlaying);
        EXPECT_EQ(stageRecord.lfeCount, lives);
        // The manager and the log outlive a round, so anything wrongly counted in one round would
        // also show in the next.
        EXPECT_EQ(m->targetCounter, 0);
        EXPECT_EQ(log.count("Dittie0") + log.count("LifeBanner"), 0);
        // The pause exit sets the record flags itself, so the manager does not open its panel in
        // that case.
        EXPECT_EQ(goPanel->activeSelf(), end != End::PauseExit);
        if (end != End::PauseExit) {
            EXPECT_EQ(engine::UiSelection::topPanel(world), goPanel);
        }
    }
    // The end belongs to the stage: its manager goes with the scene.
    world.destroy(&m->object());
    world.frame(kFrame);
    EXPECT_FALSE(stageRecord.isGameOver);
}

}  // namespace
}  // namespace lilyhop

namespace lilyhop {
namespace {

// Only a stage scene, and only with no run under way, gets a fresh run.
TEST(DirectStageLaunch, SetsUpARunOnlyForAStageWithNoRunInProgress) {
    registerGameComponents();
    engine::GameAssets assets(LILYHOP_ASSET_DIR);
    engine::AssetLibrary& library = *assets.library;
    // A life count of 0 means no run is under way. The second row has 2 lives and is therefore
    // left alone, although its scene is a stage.
    const struct {
        const char* scene;
        int livesBefore;
        bool prepared;
        int livesAfter;
    } cases[] = {
        {"Arcade_Stage3", 0, true, 4},
        {"Arcade_Stage3", 2, false, 2},
        {"Steam_MainMenu", 0, false, 0},
        {"NoSuchScene", 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::Session session;
        session.record<AppManagerRecord>().lfeCount = c.livesBefore;
        // The 70 points and the reached milestone mark an untouched session: a prepared one shows
        // 0 and false, a refused one keeps both.
        session.record<UI_TextManagerRecord>().presentScore = 70;
        session.record<LfeReplenRecord>().rchd_750 = true;
        EXPECT_EQ(prepareDirectStageLaunch(session, library, c.scene), c.prepared);
        EXPECT_EQ(session.record<AppManagerRecord>().lfeCount, c.livesAfter);
        EXPECT_EQ(session.record<UI_TextManagerRecord>().presentScore, c.prepared ? 0 : 70);
        EXPECT_EQ(session.record<LfeReplenRecord>().rchd_750, !c.prepared);
    }
}

}  // namespace
}  // namespace lilyhop
