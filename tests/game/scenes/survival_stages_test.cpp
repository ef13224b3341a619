// The shipped survival stages played in-process through the headless runner:
// what the hand-made rows, shuttles, reversal groups and targets of the real
// scene files do, and a stage climbed to its goal with its hazards taken away.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/run_options.h"
#include "game/arcade/shared_state.h"
#include "game/autopilot/autopilot_hooks.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/Surv_DethObjGen.h"
#include "game/survival/Surv_StgsRvsMveMgr.h"
#include "game/survival/TargMange.h"
#include "game/survival/survival_state.h"
#include "shipped_stage.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace lilyhop;

class SurvivalStages : public ::testing::Test {
  protected:
    void SetUp() override {}

    // Plays `scene` for `seconds`, calling `each` after every frame.
    static int play(const std::string& scene, double seconds,
                    const std::function<void(engine::World&)>& each, unsigned long long seed = 1,
                    const std::string& prefsFile = "") {
        // Preferences in memory, or in the file given (durable on every write).
        std::unique_ptr<engine::Preferences> prefs =
            prefsFile.empty() ? std::make_unique<engine::Preferences>()
                              : std::make_unique<engine::Preferences>(prefsFile);
        engine::Session session;
        session.setPreferences(prefs.get());
        engine::RunOptions options;
        options.headless = true;
        options.scene = scene;
        options.seconds = seconds;
        options.seed = seed;
        engine::HeadlessHooks hooks;
        hooks.afterFrame = each;
        const int code =
            engine::runHeadless(options, *scenes_test::shippedAssets().library, hooks, session);
        lastPrefs = prefs->all();
        return code;
    }
    // One frame of a climb with nothing left that kills: every "Kill" object
    // is taken away, the frog holds its x, and it hops forward whenever its
    // lock is open and `hopping`. Returns the frog, or null.
    static Frg_Surv* climb(engine::World& world, bool hopping = true) {
        for (engine::SceneObject* o : world.findAllWithTag("Kill")) world.destroy(o);
        engine::SceneObject* frog = world.findWithTag("Player");
        auto* f = frog ? frog->getComponent<Frg_Surv>() : nullptr;
        if (!f) return nullptr;
        frog->getComponent<engine::Rigidbody2D>()->setVelocity({0, 0});
        if (f->cnJmp && hopping) world.session().record<CtrlButtonsRecord>().Up = true;
        return f;
    }
    static bool goalReached(engine::World& world) {
        engine::SceneObject* gate = world.findWithTag("Surv_Gol");
        return gate && !gate->getComponent<engine::BoxCollider2D>()->enabled();
    }
    static float vx(const engine::SceneObject& o) {
        return o.getComponent<engine::Rigidbody2D>()->velocity().x;
    }
    static std::vector<engine::SceneObject*> kills(engine::SceneObject* row) {
        std::vector<engine::SceneObject*> out;
        for (engine::SceneObject* c : row->children())
            if (c->name() == "SurvDethObj") out.push_back(c);
        return out;
    }

    static inline std::map<std::string, int> lastPrefs;  // the preferences a run ended with
};

TEST_F(SurvivalStages, TheFordsLogsGetKillObjectsOnlyInGapsWiderThanTheForgivingWater) {
    bool seen = false;
    ASSERT_EQ(
        play("Survival_Stage1", 0.4,
             [&](engine::World& world) {
                 if (seen || world.time() < 0.3) return;
                 seen = true;
                 // River1: Log0 and Log1 0.5 apart get none; the 2.55 gaps after
                 // Log1 and across the wrap get one of 1.45 each.
                 engine::SceneObject* close = world.findByPath("Chunk1/River1");
                 ASSERT_TRUE(close);
                 std::vector<engine::SceneObject*> a = kills(close);
                 ASSERT_EQ(a.size(), 2u);
                 const float pairFrom =
                     world.findByPath("Chunk1/River1/Log0/RH_Edge")->position().x;
                 const float pairTo = world.findByPath("Chunk1/River1/Log1/LH_Edge")->position().x;
                 EXPECT_NEAR(pairTo - pairFrom, 0.5f, 1e-3f);
                 for (engine::SceneObject* k : a) {
                     EXPECT_NEAR(k->localScale().x, 1.45f, 1e-3f);
                     EXPECT_FALSE(k->position().x > pairFrom - 1 && k->position().x < pairTo + 1);
                 }
                 // River3: 2.0 apart, a kill object of x-scale 0.9 in the middle;
                 // then the 1.9 gap (0.8) and the 1.7 gap across the wrap (0.6).
                 engine::SceneObject* wide = world.findByPath("Chunk1/River3");
                 std::vector<engine::SceneObject*> b = kills(wide);
                 ASSERT_EQ(b.size(), 3u);
                 EXPECT_NEAR(b[0]->localScale().x, 0.9f, 1e-3f);
                 EXPECT_NEAR(b[1]->localScale().x, 0.8f, 1e-3f);
                 EXPECT_NEAR(b[2]->localScale().x, 0.6f, 1e-3f);
                 const float rightEnd =
                     world.findByPath("Chunk1/River3/Log0/RH_Edge")->position().x;
                 const float leftEnd = world.findByPath("Chunk1/River3/Log1/LH_Edge")->position().x;
                 EXPECT_NEAR(b[0]->position().x, (rightEnd + leftEnd) / 2, 1e-3f);
                 // They drift with the first log, hidden, as "Kill".
                 for (engine::SceneObject* row : {close, wide}) {
                     const float lead = vx(*world.findByPath(
                         row->name() == "River1" ? "Chunk1/River1/Log0" : "Chunk1/River3/Log0"));
                     EXPECT_NE(lead, 0);
                     for (engine::SceneObject* k : kills(row)) {
                         EXPECT_NEAR(vx(*k), lead, 1e-3f);
                         EXPECT_TRUE(k->compareTag("Kill"));
                     }
                 }
             }),
        0);
    EXPECT_TRUE(seen);
}

TEST_F(SurvivalStages, AShuttleTurnsAfterItsFirstThreeSecondsThenAfterWholeSecondsFromTwoToSeven) {
    std::vector<double> turns;
    float last = 0;
    ASSERT_EQ(play("Survival_Stage2", 40,
                   [&](engine::World& world) {
                       engine::SceneObject* shuttle = world.findByPath("Chunk2/Road0/Shuttle0");
                       if (!shuttle) return;
                       const float v = vx(*shuttle);
                       if (last != 0 && v != 0 && (v > 0) != (last > 0))
                           turns.push_back(world.time());
                       if (v != 0) last = v;
                   }),
              0);
    ASSERT_GE(turns.size(), 5u);
    // Seen as the velocity's sign, which changes at the next physics step (0.02 s).
    EXPECT_GT(turns[0], 3.0);
    EXPECT_LT(turns[0], 3.03);
    std::set<int> seen;
    for (std::size_t k = 1; k < turns.size(); ++k) {
        const double gap = turns[k] - turns[k - 1];
        EXPECT_NEAR(gap, std::round(gap), 0.025) << k;
        EXPECT_GE(std::lround(gap), 2);
        EXPECT_LE(std::lround(gap), 7);
        seen.insert(static_cast<int>(std::lround(gap)));
    }
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(SurvivalStages, AboutHalfTheTargetsOfTheLastStageRemoveThemselves) {
    int placed = 0, kept = 0;
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        bool counted = false;
        ASSERT_EQ(play(
                      "Survival_Stage5", 0.1,
                      [&](engine::World& world) {
                          if (counted) return;
                          counted = true;
                          for (const char* path :
                               {"Chunk1/Target2", "Chunk2/Target3", "Chunk4/Target3"}) {
                              ++placed;
                              if (world.findByPath(path)) ++kept;
                          }
                      },
                      seed),
                  0);
    }
    EXPECT_EQ(placed, 60);
    EXPECT_GT(kept, 18);
    EXPECT_LT(kept, 42);
}

TEST_F(SurvivalStages, NoStageCarriesAHeart) {
    for (int n = 1; n <= 5; ++n) {
        int hearts = -1;
        ASSERT_EQ(play("Survival_Stage" + std::to_string(n), 1.5,
                       [&](engine::World& world) {
                           if (world.time() < 1.4 || hearts >= 0) return;
                           hearts = 0;
                           for (engine::SceneObject* h : world.findAllWithTag("Heart"))
                               if (h->activeInHierarchy()) ++hearts;
                       }),
                  0);
        EXPECT_EQ(hearts, 0) << "stage " << n;
    }
}

// The frog climbs Survival_Stage2 (three chunks) with everything that kills
// taken away, hopping whenever its lock opens, with the multiplier on.
struct Climb {
    std::vector<bool> follows;   // cnFll after hop n (index n - 1)
    std::vector<float> cameraY;  // the camera's y as hop n starts
    double goalAt = -1;          // the frame the goal's collider went off
    bool keyAtGoal = false;      // the unlock key was there in that frame
    int scoreAtGoal = -1;
    double nextStageAt = -1;
    double camAtGoal = 0, camLater = 0;
};

TEST_F(SurvivalStages, AStageClimbedToItsGoalPaysNoHopPointsStopsTheCameraAndUnlocksTheNextAtOnce) {
    const std::string prefsFile = (test_support::testFolder() / "stage2_prefs.json").string();
    std::filesystem::remove(prefsFile);
    Climb c;
    int hops = 0;
    bool multiplierOn = false;
    ASSERT_EQ(
        play(
            "Survival_Stage2", 14,
            [&](engine::World& world) {
                if (world.sceneName() != "Survival_Stage2") {
                    if (c.nextStageAt < 0) c.nextStageAt = world.time();
                    return;
                }
                // As a stage keeps the multiplier of the run before (a run
                // starts with clean records, so it is switched on here).
                if (!multiplierOn)
                    AppManager_SurvRecord::in(world.session()).multIsActv = multiplierOn = true;
                for (engine::SceneObject* root : world.roots())
                    for (TargMange* t : root->getComponentsInChildren<TargMange>())
                        world.destroy(&t->object());
                Frg_Surv* f = climb(world, c.goalAt < 0);
                engine::SceneObject* camera = world.findByPath("Camera");
                if (!f || !camera) return;
                if (f->jmpCntr != hops) {
                    hops = f->jmpCntr;
                    c.follows.push_back(cmFllwRecord::in(world.session()).cnFll);
                    c.cameraY.push_back(camera->position().y);
                }
                if (c.goalAt < 0 && goalReached(world)) {
                    c.goalAt = world.time();
                    c.keyAtGoal = world.session().preferences().getInt("Survival_Stage3") == 1;
                    c.scoreAtGoal = Surv_TxtMgrRecord::in(world.session()).cur_Scre;
                    c.camAtGoal = camera->position().y;
                }
                if (c.goalAt > 0) c.camLater = camera->position().y;
            },
            1, prefsFile),
        0);

    ASSERT_EQ(c.follows.size(), 18u);  // 3 chunks of 6 hops, then no marker is left
    for (int hop = 1; hop <= 18; ++hop)
        EXPECT_EQ(c.follows[hop - 1], hop >= 4 && hop <= 17) << "hop " << hop;
    // Still from hop 18 to the goal and after it.
    EXPECT_NEAR(c.camLater, c.camAtGoal, 1e-4f);
    EXPECT_GT(c.cameraY[16], c.cameraY[3]);
    // No hop paid its point; each paid the multiplier's 2.
    EXPECT_EQ(c.scoreAtGoal, 2 * 18);
    ASSERT_GT(c.goalAt, 0);
    EXPECT_TRUE(c.keyAtGoal);  // written at the goal itself
    EXPECT_NEAR(c.nextStageAt - c.goalAt, 3, 0.02);
    std::ifstream in(prefsFile);
    ASSERT_TRUE(in);
    EXPECT_EQ(nlohmann::json::parse(in).value("Survival_Stage3", 0), 1);
}

TEST_F(SurvivalStages, LeavingDuringTheThreeSecondsKeepsTheUnlock) {
    const std::string prefsFile = (test_support::testFolder() / "stage1_quit.json").string();
    std::filesystem::remove(prefsFile);
    double goalAt = -1;
    std::set<std::string> scenes;
    ASSERT_EQ(play(
                  "Survival_Stage1", 12,
                  [&](engine::World& world) {
                      scenes.insert(world.sceneName());
                      if (world.sceneName() != "Survival_Stage1") return;
                      if (!climb(world, goalAt < 0)) return;
                      if (goalAt < 0 && goalReached(world)) goalAt = world.time();
                      // The player leaves for the menu a second after the goal.
                      if (goalAt > 0 && world.time() > goalAt + 1)
                          world.requestSceneLoad("Steam_MainMenu");
                  },
                  1, prefsFile),
              0);
    ASSERT_GT(goalAt, 0);
    EXPECT_EQ(scenes.count("Survival_Stage2"), 0u);
    EXPECT_EQ(scenes.count("Steam_MainMenu"), 1u);
    std::ifstream in(prefsFile);
    ASSERT_TRUE(in);
    EXPECT_EQ(nlohmann::json::parse(in).value("Survival_Stage2", 0), 1);
}

TEST_F(SurvivalStages, TheLastStageLeadsToTheFinaleAndTheFinaleToTheMenu) {
    std::vector<std::pair<std::string, double>> loads;
    ASSERT_EQ(play("Survival_Stage5", 30,
                   [&](engine::World& world) {
                       if (loads.empty() || loads.back().first != world.sceneName())
                           loads.emplace_back(world.sceneName(), world.time());
                       if (world.sceneName() == "Survival_Stage5") climb(world);
                   }),
              0);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[1].first, "Survival_Finale");
    EXPECT_EQ(loads[2].first, "Steam_MainMenu");
    EXPECT_NEAR(loads[2].second - loads[1].second, 6, 0.02);
    EXPECT_EQ(lastPrefs["Survival_Finale"], 1);
}

// The bot reaches the goal of every stage (seed 1 here; the closing table
// of the issue has seeds 1 to 10). Whenever a reversal group turns while the
// frog rides one of its logs, the frog is carried the other way with it.
TEST_F(SurvivalStages, TheBotReachesTheGoalOfEveryStageAndRidesTheTurningLogs) {
    int carried = 0;
    for (int n = 1; n <= 5; ++n) {
        const std::string scene = "Survival_Stage" + std::to_string(n);
        engine::RunOptions options;
        options.headless = true;
        options.autopilot = true;
        options.scene = scene;
        options.seconds = 30;
        options.seed = 1;
        engine::HeadlessHooks hooks;
        std::ostringstream report;
        autopilot::attachAutopilot(hooks, options, report);
        std::map<const engine::SceneObject*, float>
            groupSpeed;  // the last velocity of each group's speed log
        auto bot = hooks.afterFrame;
        hooks.afterFrame = [&](engine::World& world) {
            bot(world);
            engine::SceneObject* frog = world.findWithTag("Player");
            auto* f = frog ? frog->getComponent<Frg_Surv>() : nullptr;
            for (engine::SceneObject* root : world.roots())
                for (auto* group : root->getComponentsInChildren<Surv_StgsRvsMveMgr>()) {
                    const engine::SceneObject* log = group->targSpedObj.get();
                    if (!log) continue;
                    const float v = vx(*log);
                    float& before = groupSpeed[log];
                    const bool turned = before != 0 && v != 0 && (v > 0) != (before > 0);
                    if (v != 0) before = v;
                    if (!turned || !f || !f->isColling || f->dead) continue;
                    // Riding this group: on a log of it, at its height.
                    if (std::fabs(frog->position().y - log->position().y) > 0.3f) continue;
                    ++carried;
                    EXPECT_NEAR(vx(*frog), v, 0.01f) << "stage " << n << " t " << world.time();
                }
        };
        engine::Preferences prefs;
        engine::Session session;
        session.setPreferences(&prefs);
        const int code =
            engine::runHeadless(options, *scenes_test::shippedAssets().library, hooks, session);
        ASSERT_EQ(code, 0);
        const std::string first = report.str().substr(0, report.str().find('\n'));
        EXPECT_NE(first.find("stage=" + scene + " goal=yes"), std::string::npos) << report.str();
    }
    EXPECT_GT(carried, 0);
}

}  // namespace
