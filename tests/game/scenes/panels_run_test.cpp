// The panels of the shipped scenes met from the keyboard and the pad: the
// game-over panels of every mode and the advert card keep the keys while
// they are open, the pause dialog's exit wins over a stage clear, a cleared
// survival stage cannot end in a game over, modal panels draw above the
// start banner, scenes without a pause dialog have a back key, menu panels
// give the keys back to the button that left them, and one music track
// plays at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/components/button.h"
#include "engine/components/drawable.h"
#include "engine/components/image_widget.h"
#include "engine/components/ui_selection.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/prefs/preferences.h"
#include "engine/services/advert_service.h"
#include "game/arcade/AppManager.h"
#include "game/arcade/shared_state.h"
#include "game/retro/AppManager_Retro.h"
#include "game/retro/retro_state.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/survival_state.h"
#include "shipped_stage.h"
#include "stage_run.h"

namespace {

using engine::SceneObject;
using engine::UiSelection;

class PanelsRun : public ::testing::Test {
  protected:
    // A stage's world before its scene loads: the widget navigation connected
    // and one generic pad.
    static void navigable(engine::World& world) {
        UiSelection::connectInput(world);
        world.input().gamepadAdded(5, "");
    }

    static void frame(scenes_test::ShippedStage& s) { s.play(1.0 / s.world.frameRateTarget()); }
    static void key(scenes_test::ShippedStage& s, const char* k) {
        s.world.input().keyDown(k);
        frame(s);
        s.world.input().keyUp(k);
        frame(s);
    }
    static void pad(scenes_test::ShippedStage& s, const char* button) {
        s.world.input().gamepadButton(5, button, true);
        frame(s);
        s.world.input().gamepadButton(5, button, false);
        frame(s);
    }
    static void click(scenes_test::ShippedStage& s, const char* path) {
        SceneObject* o = s.world.findByPath(path);
        ASSERT_NE(o, nullptr) << path;
        o->getComponent<engine::Button>()->click();
        frame(s);
    }
    template <class T>
    static T* find(engine::World& w) {
        T* found = nullptr;
        w.forEachObject([&](SceneObject& o) {
            if (!found) found = o.getComponent<T>();
        });
        return found;
    }
    static std::string selectedPath(scenes_test::ShippedStage& stage) {
        SceneObject* s = UiSelection::selected(stage.world);
        return s ? s->path() : "(nothing)";
    }
    static float pauseScale(scenes_test::ShippedStage& s) {
        return s.world.findByPath("Canvas/PauseDialog")->localScale().x;
    }
    // How far apart two buttons' image colours are, in the largest channel.
    static float colourStep(scenes_test::ShippedStage& s, const char* a, const char* b) {
        const engine::Color x = s.world.findByPath(a)->getComponent<engine::ImageWidget>()->color();
        const engine::Color y = s.world.findByPath(b)->getComponent<engine::ImageWidget>()->color();
        return std::max({std::fabs(x.r - y.r), std::fabs(x.g - y.g), std::fabs(x.b - y.b)});
    }

    engine::Preferences prefs;
};

// The retro game-over panel owns the keys: the arrows stay on its two
// buttons (no pause button, no on-screen arrows), the pause keys do nothing,
// the selection shows on its yellow buttons, and back presses MAIN MENU.
TEST_F(PanelsRun, TheRetroGameOverPanelKeepsTheKeysAndShowsItsSelection) {
    for (const char* backKey : {"escape", "start"}) {
        scenes_test::ShippedStage stage("Retro_Stage1", 1, &prefs, navigable);
        stage.play(1);
        lilyhop::AppManager_RetroRecord::in(stage.world.session()).lfeCount = 0;
        find<lilyhop::AppManager_Retro>(stage.world)->ChkLives();
        frame(stage);
        SceneObject* panel = stage.world.findByPath("Canvas/GameOver");
        ASSERT_TRUE(panel && panel->activeSelf());
        EXPECT_EQ(UiSelection::topPanel(stage.world), panel);
        EXPECT_EQ(selectedPath(stage), "Canvas/GameOver/Retry");
        for (const char* k : {"upArrow", "leftArrow", "rightArrow"}) {
            key(stage, k);
            EXPECT_EQ(selectedPath(stage), "Canvas/GameOver/Retry") << k;
        }
        key(stage, "downArrow");
        EXPECT_EQ(selectedPath(stage), "Canvas/GameOver/Menu");
        key(stage, "upArrow");
        EXPECT_EQ(selectedPath(stage), "Canvas/GameOver/Retry");
        EXPECT_GE(colourStep(stage, "Canvas/GameOver/Retry", "Canvas/GameOver/Menu"), 0.2f);
        for (const char* k : {"p", "space"}) {
            key(stage, k);
            stage.play(0.5);
            EXPECT_EQ(pauseScale(stage), 0) << k;
        }
        if (std::string(backKey) == "start")
            pad(stage, backKey);
        else
            key(stage, backKey);
        EXPECT_EQ(pauseScale(stage), 0) << backKey;
        stage.play(3);
        EXPECT_EQ(stage.world.sceneName(), "Steam_MainMenu") << backKey;
    }
}

// The retro pause dialog's yellow buttons show which one is selected.
TEST_F(PanelsRun, TheRetroPauseDialogShowsItsSelection) {
    scenes_test::ShippedStage stage("Retro_Stage1", 1, &prefs, navigable);
    stage.play(1);
    key(stage, "escape");
    EXPECT_GT(pauseScale(stage), 0);
    EXPECT_EQ(selectedPath(stage), "Canvas/PauseDialog/Resume");
    frame(stage);
    EXPECT_GE(colourStep(stage, "Canvas/PauseDialog/Resume", "Canvas/PauseDialog/Exit"), 0.2f);
}

// Every button of every shipped scene shows its selection: its selected
// look moves a colour channel by a clear step from its normal look.
TEST_F(PanelsRun, EveryShippedButtonShowsItsSelection) {
    int buttons = 0;
    for (const auto& file : std::filesystem::directory_iterator(LILYHOP_ASSET_DIR "/scenes")) {
        const std::string scene = file.path().stem().string();
        if (scene.ends_with("Base")) continue;  // bases are built into their stages
        scenes_test::ShippedStage stage(scene, 1, &prefs, navigable);
        stage.world.forEachObject([&](SceneObject& o) {
            auto* b = o.getComponent<engine::Button>();
            auto* img = o.getComponent<engine::ImageWidget>();
            if (!b || !img) return;
            ++buttons;
            const engine::Color base = img->color(), n = b->normalColor;
            const engine::Color shown{base.r * n.r, base.g * n.g, base.b * n.b, 1};
            const engine::Color s = engine::Button::selectedLook(base, n, b->selectedColor);
            EXPECT_GE(std::max({std::fabs(s.r - shown.r), std::fabs(s.g - shown.g),
                                std::fabs(s.b - shown.b)}),
                      0.2f)
                << scene << " " << o.path();
        });
    }
    EXPECT_GT(buttons, 100);
}

// The survival game-over panel owns the keys from the game over; on the
// third game over the advert card comes first, and one back press closes
// the card and does nothing else.
TEST_F(PanelsRun, TheSurvivalGameOverPanelAndTheAdvertCardKeepTheKeys) {
    prefs.setInt("AdCnt", 2);
    scenes_test::ShippedStage stage("Survival_Endless", 1, &prefs, navigable);
    stage.play(1.5);
    lilyhop::AppManager_SurvRecord::in(stage.world.session()).hsDed = true;
    stage.play(1.2);
    SceneObject* card = stage.world.findByPath("AdvertCard");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(UiSelection::topPanel(stage.world), card);
    EXPECT_EQ(selectedPath(stage), "AdvertCard/Close");
    pad(stage, "select");  // the pad's Back closes the card
    EXPECT_EQ(stage.world.findByPath("AdvertCard"), nullptr);
    stage.play(0.5);
    EXPECT_EQ(pauseScale(stage), 0);
    EXPECT_EQ(UiSelection::topPanel(stage.world), stage.world.findByPath("Canvas/GameOver"));
    EXPECT_EQ(selectedPath(stage), "Canvas/GameOver/PlayAgain");

    for (const char* k : {"space", "p", "upArrow", "leftArrow"}) {
        key(stage, k);
        stage.play(0.4);
        EXPECT_EQ(pauseScale(stage), 0) << k;
        EXPECT_EQ(selectedPath(stage), "Canvas/GameOver/PlayAgain") << k;
    }
    key(stage, "downArrow");
    EXPECT_EQ(selectedPath(stage), "Canvas/GameOver/Menu");
    key(stage, "upArrow");
    EXPECT_EQ(selectedPath(stage), "Canvas/GameOver/PlayAgain");
    key(stage, "escape");  // back presses MAIN MENU
    EXPECT_EQ(pauseScale(stage), 0);
    stage.play(3);
    EXPECT_EQ(stage.world.sceneName(), "Steam_MainMenu");
}

// Enter on the survival game-over panel plays again.
TEST_F(PanelsRun, EnterOnTheSurvivalGameOverPanelPlaysAgain) {
    scenes_test::ShippedStage stage("Survival_Endless", 1, &prefs, navigable);
    stage.play(1.5);
    lilyhop::AppManager_SurvRecord::in(stage.world.session()).hsDed = true;
    stage.play(1.2);
    ASSERT_EQ(stage.world.findByPath("AdvertCard"), nullptr);
    key(stage, "enter");
    stage.play(3);
    EXPECT_EQ(stage.world.sceneName(), "Survival_Endless");
    EXPECT_TRUE(lilyhop::AppManager_SurvRecord::in(stage.world.session()).gamIsActv);
}

// The game over lowers the music from what it plays at: a track switched
// off stays silent.
TEST_F(PanelsRun, TheSurvivalGameOverLowersTheMusicAndKeepsItMuted) {
    for (const int stored : {0, 1}) {
        prefs.setInt("Mus_Status", stored);
        scenes_test::ShippedStage stage("Survival_Endless", 1, &prefs, navigable);
        stage.play(1.5);
        auto* music = stage.world.findWithTag("GameMusic")->getComponent<engine::AudioSource>();
        const float before = music->volume;
        EXPECT_FLOAT_EQ(before, stored ? 0 : 0.47f);
        lilyhop::AppManager_SurvRecord::in(stage.world.session()).hsDed = true;
        stage.play(0.2);
        EXPECT_FLOAT_EQ(music->volume, before * 0.5f) << "stored " << stored;
    }
}

// The pause dialog's exit pressed during the wait after a clear goes to the
// menu, in every mode: the pause comes a second before the next stage is due.
TEST_F(PanelsRun, ExitToMenuDuringTheClearWaitGoesToTheMenu) {
    struct Case {
        const char* scene;
        double wait;  // s from the clear to the next stage
        void (*clear)(engine::World&);
    };
    const Case cases[] = {
        {"Arcade_Stage1", 9,
         [](engine::World& w) {
             find<lilyhop::AppManager>(w)->targetCounter = 3;
             w.session().record<lilyhop::AppManagerRecord>().gotToTarget = true;
         }},
        {"Retro_Stage1", 5,
         [](engine::World& w) {
             lilyhop::AppManager_RetroRecord::in(w.session()).targetCounter = 4;
             lilyhop::AppManager_RetroRecord::in(w.session()).gotToTarget = true;
         }},
        {"Survival_Stage1", 3,
         [](engine::World& w) {
             lilyhop::AppManager_SurvRecord::in(w.session()).Stgs_rchdGol = true;
         }},
    };
    for (const Case& c : cases) {
        scenes_test::ShippedStage stage(c.scene, 1, &prefs, navigable);
        stage.play(5);
        c.clear(stage.world);
        stage.play(c.wait - 1);
        key(stage, "escape");
        stage.play(0.4);
        ASSERT_GT(pauseScale(stage), 0) << c.scene;
        click(stage, "Canvas/PauseDialog/Exit");
        stage.play(3);
        EXPECT_EQ(stage.world.sceneName(), "Steam_MainMenu") << c.scene;
    }
}

// A frog on the goal of a survival stage no longer dies: neither a kill
// object touched afterwards nor a late death report ends the cleared stage,
// and the next stage loads.
TEST_F(PanelsRun, AFrogOnTheGoalNoLongerDies) {
    scenes_test::ShippedStage stage("Survival_Stage1", 1, &prefs, navigable);
    stage.play(2);
    SceneObject* frog = stage.world.findWithTag("Player");
    SceneObject* goal = stage.world.findWithTag("Surv_Gol");
    SceneObject* kill = stage.world.findWithTag("Kill");
    ASSERT_TRUE(frog && goal && kill);
    auto* frogPart = frog->getComponent<lilyhop::Frg_Surv>();
    frogPart->onTriggerEnter(*goal->getComponent<engine::Collider2D>());
    frame(stage);
    frogPart->onTriggerEnter(*kill->getComponent<engine::Collider2D>());
    EXPECT_FALSE(frogPart->dead);
    lilyhop::AppManager_SurvRecord::in(stage.world.session()).hsDed =
        true;  // a report that came anyway
    stage.play(1);
    EXPECT_TRUE(lilyhop::AppManager_SurvRecord::in(stage.world.session()).gamIsActv);
    EXPECT_EQ(prefs.getInt("AdCnt"), 0);
    EXPECT_GT(stage.world.findByPath("Canvas/GameOver")->position().x - frog->position().x, 5);
    stage.play(2.5);
    EXPECT_EQ(stage.world.sceneName(), "Survival_Stage2");
}

// Modal panels draw above everything else: with the pause dialog or the
// options panel open during the start banner, nothing outside the open
// panels draws at or above the panel's own order. Once slid out, the
// banner's pieces are gone from the screen.
TEST_F(PanelsRun, ModalPanelsDrawAboveTheStartBanner) {
    {
        scenes_test::ShippedStage stage("Arcade_Stage1", 1, &prefs, navigable);
        stage.play(1);
        key(stage, "escape");
        stage.play(0.4);
        // The lowest order drawn under `panel`, and the highest drawn outside all `open` panels.
        auto lowestUnder = [&](const std::string& panel) {
            int lowest = 1000;
            for (const engine::Drawable* d : engine::Drawable::drawList(stage.world))
                if (d->object().path().rfind(panel, 0) == 0)
                    lowest = std::min(lowest, d->sortingOrder);
            return lowest;
        };
        auto highestOutside = [&](std::vector<std::string> open) {
            int highest = -1000;
            for (const engine::Drawable* d : engine::Drawable::drawList(stage.world)) {
                bool inside = false;
                for (const std::string& p : open) inside |= d->object().path().rfind(p, 0) == 0;
                if (!inside) highest = std::max(highest, d->sortingOrder);
            }
            return highest;
        };
        ASSERT_NE(stage.world.findByPath("ReadyBanner"), nullptr);
        EXPECT_LT(highestOutside({"Canvas/PauseDialog"}), lowestUnder("Canvas/PauseDialog"));
        click(stage, "Canvas/PauseDialog/Options");
        ASSERT_TRUE(stage.world.findByPath("Canvas/Options")->activeInHierarchy());
        EXPECT_LT(highestOutside({"Canvas/PauseDialog", "Canvas/Options"}),
                  lowestUnder("Canvas/Options"));
    }
    scenes_test::ShippedStage fresh("Arcade_Stage1", 1, &prefs, navigable);
    fresh.play(3.35);
    for (const char* piece : {"ReadyBanner/Top", "ReadyBanner/Bottom"}) {
        SceneObject* o = fresh.world.findByPath(piece);
        ASSERT_NE(o, nullptr) << piece;
        EXPECT_FALSE(o->activeInHierarchy()) << piece;
    }
}

// Scenes without a pause dialog have a back key: Escape, the system back
// key, a pad's Start, Back and east all lead to the menu.
TEST_F(PanelsRun, TheHopTestAndTheDinosaurPlaygroundHaveABackKey) {
    for (const char* scene : {"Survival_Test", "Dino_Bonus"}) {
        for (const char* input : {"escape", "acBack", "start", "select", "buttonEast"}) {
            scenes_test::ShippedStage stage(scene, 1, &prefs, navigable);
            stage.play(1);
            const std::string in = input;
            if (in == "escape" || in == "acBack")
                key(stage, input);
            else
                pad(stage, input);
            stage.play(3);
            EXPECT_EQ(stage.world.sceneName(), "Steam_MainMenu") << scene << " " << input;
        }
    }
}

// Closing OPTIONS, the quit question or stage select gives the keys back to
// the button that opened it.
TEST_F(PanelsRun, FocusReturnsToTheButtonThatOpenedADialog) {
    scenes_test::ShippedStage stage("Steam_MainMenu", 1, &prefs, navigable);
    stage.play(2.5);
    ASSERT_EQ(selectedPath(stage), "Canvas/First/Play");
    auto openAndBack = [&](const char* button) {
        UiSelection::select(stage.world, stage.world.findByPath(button));
        key(stage, "enter");
        stage.play(1.5);
        EXPECT_NE(selectedPath(stage), button);
        key(stage, "escape");
        stage.play(1.5);
        EXPECT_EQ(selectedPath(stage), button);
    };
    openAndBack("Canvas/First/Options");
    openAndBack("Canvas/First/Quit");
    UiSelection::select(stage.world, stage.world.findByPath("Canvas/First/Play"));
    key(stage, "enter");
    stage.play(1.5);
    EXPECT_EQ(selectedPath(stage), "Canvas/Modes/Arcade");
    openAndBack("Canvas/Modes/SurvivalStages");
}

// One music object plays at a time: every mode reached from the menu ends
// the menu theme and plays its own track, and the track honours the stored
// switch from its first frame.
TEST_F(PanelsRun, EveryModeFromTheMenuPlaysOneTrackOfItsOwn) {
    for (const int stored : {0, 1}) {
        for (const char* scene : {"Arcade_Stage1", "Retro_Stage1", "Survival_Endless",
                                  "Survival_Stage1", "Survival_Test", "Dino_Bonus"}) {
            prefs.setInt("Mus_Status", stored);
            scenes_test::ShippedStage stage("Steam_MainMenu", 1, &prefs, navigable);
            stage.play(1);
            ASSERT_NE(stage.world.findWithTag("Music"), nullptr);
            stage.world.requestSceneLoad(scene);
            stage.play(1);
            ASSERT_EQ(stage.world.sceneName(), scene);
            EXPECT_TRUE(stage.world.findAllWithTag("Music").empty()) << scene;
            const auto tracks = stage.world.findAllWithTag("GameMusic");
            ASSERT_EQ(tracks.size(), 1u) << scene;
            auto* source = tracks[0]->getComponent<engine::AudioSource>();
            EXPECT_FLOAT_EQ(source->volume, stored ? 0 : 0.47f) << scene;
        }
    }
}

// The retro pause dialog's music switch silences the track that plays.
TEST_F(PanelsRun, TheRetroPauseDialogSwitchesItsMusic) {
    scenes_test::ShippedStage stage("Retro_Stage1", 1, &prefs, navigable);
    stage.play(1);
    key(stage, "escape");
    stage.play(0.5);
    click(stage, "Canvas/PauseDialog/Music");
    auto* source = stage.world.findWithTag("GameMusic")->getComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_EQ(prefs.getInt("Mus_Status"), 1);
    EXPECT_TRUE(stage.world.findByPath("Canvas/PauseDialog/Music/Off")->activeSelf());
}

// The HUD is where the camera is in a headless run too: after the camera
// has climbed, a tap on the on-screen left arrow hops left (it used to land
// on the playfield under a HUD left behind, and hop forward).
TEST(PanelsHeadless, ATapOnAHudArrowAfterTheClimbHopsThatWay) {
    const std::string climb = "2 key w\n2.6 key w\n3.2 key w\n3.8 key w\n4.4 key w\n5.0 key w\n";
    const auto before = stage_run::play("Survival_Endless", 6.4, climb, "hud_climb");
    const auto after =
        stage_run::play("Survival_Endless", 7.5, climb + "6.5 tap Canvas/ArrowLeft\n", "hud_tap");
    ASSERT_EQ(before.code, 0) << before.out;
    ASSERT_EQ(after.code, 0) << after.out;
    const nlohmann::json* from = stage_run::object(before.dump, "Frog");
    const nlohmann::json* to = stage_run::object(after.dump, "Frog");
    ASSERT_TRUE(from && to);
    ASSERT_GT((*stage_run::object(before.dump, "Camera"))["position"][1].get<float>(), 3);
    EXPECT_NEAR((*to)["position"][0].get<float>(), (*from)["position"][0].get<float>() - 1, 0.01);
    EXPECT_NEAR((*to)["position"][1].get<float>(), (*from)["position"][1].get<float>(), 0.01);
}

}  // namespace
