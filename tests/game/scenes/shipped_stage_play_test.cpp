// The shipped stages played in process with their own templates: a frog put
// in front of a real crocodile or bonus object and hopped through the real
// input path, so a collider or template in the wrong place fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/run_options.h"
#include "game/arcade/FrgMain.h"
#include "game/arcade/shared_state.h"
#include "game/register_components.h"

namespace {

using lilyhop::AppManagerRecord;

engine::GameAssets& assets() {
    static std::unique_ptr<engine::GameAssets> loaded = [] {
        lilyhop::registerGameComponents();
        return std::make_unique<engine::GameAssets>(LILYHOP_ASSET_DIR);
    }();
    return *loaded;
}

// One in-process run of a shipped stage with four lives; `step` is called
// after every frame with the world and a key tapper.
class StagePlay {
  public:
    using Step = std::function<void(engine::World&, StagePlay&)>;

    void run(const std::string& scene, double seconds, Step step) {
        engine::RunOptions options;
        options.headless = true;
        options.scene = scene;
        options.seconds = seconds;
        options.seed = 1;
        engine::HeadlessHooks hooks;
        hooks.setup = [](engine::World& w) {
            w.session().record<lilyhop::AppManagerRecord>().lfeCount = 4;
        };
        hooks.afterFrame = [&](engine::World& w) {
            world_ = &w;
            if (!release_.empty()) w.input().keyUp(release_);
            release_.clear();
            step(w, *this);
        };
        hooks.finish = [&](engine::World& w) {
            stage = w.session().record<lilyhop::AppManagerRecord>();
        };
        ASSERT_EQ(engine::runHeadless(options, *assets().library, hooks), 0);
        world_ = nullptr;
    }
    // Presses a key now (in a step); it is released after the next frame.
    void tap(const std::string& key) {
        world_->input().keyDown(key);
        release_ = key;
    }

    // The stage record as the run ended.
    lilyhop::AppManagerRecord stage;

  private:
    std::string release_;
    engine::World* world_ = nullptr;  // the run's, while it runs
};

lilyhop::FrgMain* readyFrog(engine::World& w) {
    engine::SceneObject* frog = w.findWithTag("Player");
    auto* f = frog ? frog->getComponent<lilyhop::FrgMain>() : nullptr;
    return f && f->cnJmp ? f : nullptr;
}

float driftOf(engine::SceneObject& o) {
    auto* body = o.getComponent<engine::Rigidbody2D>();
    return body ? body->velocity().x : 0;
}

// Stage 4's crocodile keeps its mouth shut for its first 12 s. A frog that
// lands on its snout rides it, and two hops left take it along the body to
// the tail, riding all the way.
TEST(ShippedStagePlay, AShutCrocodileIsRiddenFromSnoutToTail) {
    enum { Waiting, OnSnout, Middle, Tail, Done } phase = Waiting;
    double phaseAt = 0;
    float offsets[3] = {0, 0, 0};  // frog x minus crocodile x after each landing
    bool ridden[3] = {false, false, false};
    StagePlay play;
    play.run("Arcade_Stage4", 8, [&](engine::World& w, StagePlay& p) {
        engine::SceneObject* croc = w.findByPath("Lanes/River2_0");
        engine::SceneObject* frog = w.findWithTag("Player");
        if (!croc || phase == Done) return;
        if (phase == Waiting) {
            // One row below the snout, far from the wrap borders, then hop.
            lilyhop::FrgMain* ready = readyFrog(w);
            const float x = croc->position().x;
            if (!ready || x < -3.5f || x > 1.5f) return;
            const float landingDrift = driftOf(*croc) * 0.1f;
            frog->setPosition({x + 1.1f + landingDrift, 1, frog->position().z});
            p.tap("w");
            phase = OnSnout;
            phaseAt = w.time();
            return;
        }
        if (!frog) {
            phase = Done;  // drowned: the checks below fail
            return;
        }
        if (w.time() - phaseAt < 0.6) return;
        const int at = phase - OnSnout;
        offsets[at] = frog->position().x - croc->position().x;
        ridden[at] = std::fabs(driftOf(*frog) - driftOf(*croc)) < 1e-3f && driftOf(*croc) > 0;
        phaseAt = w.time();
        if (phase == Tail) {
            phase = Done;
            return;
        }
        p.tap("a");
        phase = phase == OnSnout ? Middle : Tail;
    });
    EXPECT_EQ(phase, Done);
    EXPECT_FALSE(play.stage.isDead);
    EXPECT_EQ(play.stage.lfeCount, 4);
    // Snout, middle, tail; each sideways hop lags the drift by a few
    // hundredths while the frog is between rides.
    const float expected[3] = {1.1f, 0.1f, -0.9f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ridden[i]) << "landing " << i;
        EXPECT_NEAR(offsets[i], expected[i], 0.2f) << "landing " << i;
    }
}

// Every bonus object of the stages, made from its shipped template on the
// frog's bank and taken by a hop to the right: it pays through its pop-up,
// and the frog lands exactly one hop along its row.
TEST(ShippedStagePlay, EveryBonusObjectIsCollectedOnce) {
    const struct {
        const char* templ;
        const char* popUp;
        int points;
        float seconds;
    } bonuses[] = {
        {"Points10", "Text_Bns10", 10, 0},       {"Points20", "Text_Bns20", 20, 0},
        {"Points30", "Text_Bns30", 30, 0},       {"Points40", "Text_Bns40", 40, 0},
        {"Points50", "Text_Bns50", 50, 0},       {"TimeToken10", "Text_TmeBns10", 0, 10},
        {"TimeToken20", "Text_TmeBns20", 0, 20}, {"TimeToken30", "Text_TmeBns30", 0, 30},
    };
    for (const auto& b : bonuses) {
        SCOPED_TRACE(b.templ);
        int popUps = 0, sounds = 0;
        bool placed = false;
        double hopAt = -1;
        float clockBefore = 0, clockAfter = 0;
        int scoreAfter = -1;
        engine::Vec3 landed{};
        StagePlay play;
        play.run("Arcade_Stage4", 6.5, [&](engine::World& w, StagePlay& p) {
            if (!placed && w.time() >= 3.0) {
                placed = true;
                // Counted up to 1 s after the hop: a "Bonus30" object stays in
                // play and pays again at a later contact, which this hop is not.
                w.setTraceSink([&](const std::string& e) {
                    if (hopAt >= 0 && w.time() - hopAt > 1.0) return;
                    popUps += e.rfind(std::string("copy ") + b.popUp + " ", 0) == 0;
                    sounds += e.rfind("copy Sfx_Bonus ", 0) == 0;
                });
                const engine::Blueprint& bp = assets().library->templ(b.templ);
                engine::instantiate(w, engine::TemplateRef{b.templ, &bp}, {0.6f, -6, 88});
            }
            // Past the object's untouchable second.
            if (hopAt < 0 && w.time() >= 4.2 && readyFrog(w)) {
                p.tap("d");
                hopAt = w.time();
            }
            if (hopAt < 0) return;
            const double since = w.time() - hopAt;
            if (std::fabs(since - 0.5) < 0.0009) {
                clockBefore = w.session().record<lilyhop::StgTmeManagerRecord>().tmr;
                if (engine::SceneObject* frog = w.findWithTag("Player")) landed = frog->position();
            }
            if (std::fabs(since - 1.6) < 0.0009) {
                clockAfter = w.session().record<lilyhop::StgTmeManagerRecord>().tmr;
                scoreAfter = w.session().record<lilyhop::UI_TextManagerRecord>().presentScore;
            }
        });
        EXPECT_EQ(popUps, 1);
        EXPECT_EQ(sounds, 1);
        EXPECT_NEAR(landed.x, 1, 1e-4f);
        EXPECT_NEAR(landed.y, -6, 1e-4f);
        EXPECT_EQ(scoreAfter, b.points);  // paid by the pop-up on arrival
        // 1.1 s of clock ran between the two looks; the seconds came in between.
        EXPECT_NEAR(clockAfter - clockBefore, b.seconds - 1.1f, 0.02f);
    }
}

}  // namespace
