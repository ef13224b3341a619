// The shipped retro stages loaded in-process: lives, the game-over panel, the
// timer bar, filled slots and the placed hazards, driven through the
// direction flags and the records.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/base/random.h"
#include "engine/components/slider.h"
#include "engine/components/ui_selection.h"
#include "engine/data/asset_library.h"
#include "engine/gfx/sprite_asset.h"
#include "engine/sound/clip.h"
#include "game/arcade/shared_state.h"
#include "game/register_components.h"
#include "game/retro/InsectManagerRetro.h"
#include "game/retro/RetroCroc.h"
#include "game/retro/RetroLillipad.h"
#include "retro_test_world.h"

namespace lilyhop {
namespace {

using R = AppManager_RetroRecord;
using testing::runRetro;

// Loads the shipped scenes from the asset folder into an in-process world, with blank sprites and
// clips in place of real ones, and plays them by raising direction flags. SetUp registers the
// components and attaches the library before a test calls load(). The test then waits for a frog,
// hops or moves it, and reads the outcome from the session records and from objects found by path.
// The records outlast the load, so lives can be set beforehand.
class ShippedRetroStage : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::resetRetroWorldRecords();
        world.session().random().seed(5);
        registerGameComponents();
        library.attach(world);
    }
    void load(const char* scene) {
        world.loadSceneNow(scene);
        runRetro(world, 0.02f);
    }
    engine::SceneObject* frog() const { return world.findWithTag("Player"); }
    engine::SceneObject* at(const char* path) const { return world.findByPath(path); }
    void waitForFrog() {
        // 3000 frames are 10 s, enough for the 5 s before a first frog and the 2 s after a death.
        // A frog already present ends the wait at once.
        for (int i = 0; i < 3000 && !frog(); ++i) world.frame(testing::kRetroFrame);
        ASSERT_NE(frog(), nullptr);
    }
    // A hop through the direction flag, then the landing.
    void hop(bool& flag) {
        flag = true;
        runRetro(world, 0.15f);
    }

    engine::AssetLibrary library{LILYHOP_ASSET_DIR,
                                 {.sprite =
                                      [this](std::string_view n) {
                                          // The same name gives the same object, and a std::map
                                          // does not move its elements, so pointers handed out
                                          // earlier stay valid as names are added.
                                          engine::Sprite& s = sprites[std::string(n)];
                                          s.name = n;
                                          return &s;
                                      },
                                  .sound =
                                      [this](std::string_view n) {
                                          engine::AudioClip& c = clips[std::string(n)];
                                          c.name = n;
                                          return &c;
                                      }}};
    std::map<std::string, engine::Sprite> sprites;
    std::map<std::string, engine::AudioClip> clips;
    // Declared last, so it is destroyed first, while the sprites, clips and library still exist.
    engine::World world;
};

TEST_F(ShippedRetroStage, ADeathAtTheLastLifeOpensTheGameOverPanelWithPlayAgainSelected) {
    load("Retro_Stage1");
    for (int lives = 5; lives >= 1; --lives) {
        SCOPED_TRACE(lives);
        waitForFrog();
        // Off the left end of the bank into the side wall.
        for (int i = 0; i < 5 && frog(); ++i) hop(world.session().record<CtrlButtonsRecord>().Left);
        EXPECT_EQ(frog(), nullptr);
        runRetro(world, 0.02f);
        EXPECT_EQ(R::in(world.session()).lfeCount, lives - 1);
    }
    EXPECT_TRUE(at("Canvas/GameOver")->activeSelf());
    EXPECT_EQ(engine::UiSelection::selected(world), at("Canvas/GameOver/Retry"));
    runRetro(world, 5);
    EXPECT_EQ(frog(), nullptr);
}

TEST_F(ShippedRetroStage, AnEmptyBarWithFourLivesLeftEndsTheGameAtOnce) {
    load("Retro_Stage1");
    waitForFrog();
    for (int i = 0; i < 5 && frog(); ++i) hop(world.session().record<CtrlButtonsRecord>().Left);
    // This returns at once if the first frog is still there; the count of 4 below confirms that
    // exactly one death came between.
    waitForFrog();
    EXPECT_EQ(R::in(world.session()).lfeCount, 4);
    auto* bar = at("Canvas/TimerBar")->getComponent<engine::Slider>();
    bar->setValue(0.0002f);
    runRetro(world, 0.05f);
    EXPECT_EQ(frog(), nullptr);
    EXPECT_EQ(R::in(world.session()).lfeCount, 0);
    EXPECT_TRUE(at("Canvas/GameOver")->activeSelf());
    runRetro(world, 5);
    EXPECT_EQ(frog(), nullptr);
}

TEST_F(ShippedRetroStage, LandingInAFilledSlotKills) {
    load("Retro_Stage1");
    at("Lanes")->setActive(false);  // an empty river: open water kills only between rafts
    waitForFrog();
    // Set the frog just below slot 2 (x = 0) and hop in, twice.
    for (int n = 0; n < 2; ++n) {
        waitForFrog();
        frog()->setPosition({0, 5, 10});
        runRetro(world, 0.05f);
        const int score = world.session().record<UI_TextManagerRecord>().presentScore;
        hop(world.session().record<CtrlButtonsRecord>().Up);
        if (n == 0) {
            EXPECT_TRUE(R::in(world.session()).target2Done);
            // One point for the hop and 50 for the slot. The filled slot then carries a deadly
            // tag, which is what kills the second frog.
            EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, score + 1 + 50);
            EXPECT_TRUE(at("Homes/Home2")->compareTag("RoadKill"));
            EXPECT_EQ(R::in(world.session()).lfeCount, 5);
        } else {
            // The hop still earns its point, but a filled slot adds no 50 and the arrival count
            // stays at 1.
            EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, score + 1);
            runRetro(world, 0.02f);
            EXPECT_EQ(R::in(world.session()).lfeCount, 4);
            EXPECT_EQ(R::in(world.session()).targetCounter, 1);
        }
    }
}

TEST_F(ShippedRetroStage, WithSlotsZeroTwoAndFourFilledInsectsComeOnlyToOneAndThree) {
    load("Retro_Stage1");
    // Set after load() because the start of a stage clears the slot flags.
    R::in(world.session()).target0Done = R::in(world.session()).target2Done =
        R::in(world.session()).target4Done = true;
    std::set<std::string> seen;
    for (int k = 0; k < 12; ++k) {
        // Twelve samples 15 s apart cover 180 s. An insect that comes and goes between two samples
        // is not seen, so one or two rounds would prove little.
        runRetro(world, 15);
        for (int n = 0; n < 5; ++n) {
            const std::string path = "Homes/Home" + std::to_string(n) + "/Insect";
            if (at(path.c_str())->activeSelf()) seen.insert(path);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Homes/Home1/Insect", "Homes/Home3/Insect"}));
}

TEST_F(ShippedRetroStage, PlacedCrocodilesAndPadsKeepTheirCycles) {
    load("Retro_Stage3");
    RetroCroc* croc = at("Lanes/River1_2")->getComponent<RetroCroc>();         // dly 0
    RetroLillipad* pad = at("Lanes/River2_0")->getComponent<RetroLillipad>();  // sinks, dly 0
    ASSERT_TRUE(croc && pad);
    engine::SceneObject* jaws = at("Lanes/River1_2/Jaws");
    engine::SceneObject* gone = at("Lanes/River2_0/Gone");
    // load() has already run 0.02 s, so the jaws are checked at about 4.92 s, 5.07 s and 10.07 s:
    // shut, open from 5 s, then shut again.
    runRetro(world, 4.9f);
    EXPECT_FALSE(jaws->activeSelf());
    runRetro(world, 0.15f);
    EXPECT_TRUE(jaws->activeSelf());
    runRetro(world, 5);
    EXPECT_FALSE(jaws->activeSelf());
    runRetro(world, 3.9f);  // 13.95 s: blue
    EXPECT_FALSE(gone->activeSelf());
    runRetro(world, 0.15f);  // 14.1 s: gone for 2 s
    EXPECT_TRUE(gone->activeSelf());
    EXPECT_TRUE(gone->compareTag("RiverKill"));
    // Gone from 14 s for 2 s: the pad is still away at about 15.92 s and back as orange at about
    // 16.12 s.
    runRetro(world, 1.8f);
    EXPECT_TRUE(gone->activeSelf());
    runRetro(world, 0.2f);
    EXPECT_FALSE(gone->activeSelf());
    EXPECT_TRUE(at("Lanes/River2_0/Orange")->activeSelf());
}

TEST_F(ShippedRetroStage, TheFinalStageHidesItsNoticeUntilTheClear) {
    // Set before the load: this is not a first stage, so it keeps the lives it finds.
    R::in(world.session()).lfeCount = 3;
    load("Retro_Stage3");
    at("Lanes")->setActive(false);
    EXPECT_FALSE(at("Canvas/MoreStages")->activeSelf());
    waitForFrog();
    for (int n = 0; n < 5; ++n) {
        waitForFrog();
        // The slots lie 2 units apart, at x = -4, -2, 0, 2 and 4, and y = 5 is one hop below them.
        frog()->setPosition({-4.0f + 2 * n, 5, 10});
        runRetro(world, 0.05f);
        hop(world.session().record<CtrlButtonsRecord>().Up);
        // Enough for the manager to count the arrival, yet far short of the 5 s before the next
        // scene loads, so this stage can still be read after the fifth.
        runRetro(world, 0.02f);
    }
    EXPECT_EQ(R::in(world.session()).targetCounter, 5);
    EXPECT_FALSE(R::in(world.session()).isPlaying);
    EXPECT_TRUE(at("Canvas/MoreStages")->activeSelf());
    EXPECT_EQ(R::in(world.session()).lfeCount, 3);
}

}  // namespace
}  // namespace lilyhop
