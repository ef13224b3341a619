// The hazards of the hand-made rows and the moving target: kill objects in
// the gaps between logs (a fixture river of four rows), reversing movers and
// targets on the small hand-built field.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/components/sprite_renderer.h"
#include "engine/data/asset_library.h"
#include "engine/physics/register_physics.h"
#include "engine/runtime/engine_components.h"
#include "engine/tween/tween.h"
#include "game/survival/Surv_Cas.h"
#include "game/survival/Surv_DethObjGen.h"
#include "game/survival/TargMange.h"
#include "game/survival/register_survival.h"
#include "survival_world.h"

namespace lilyhop {
namespace {

using testing::kSurvFrame;
using testing::runSurv;

// ---------------------------------------------------------------- river gaps

class RiverGapsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerEngineComponents();
        engine::registerPhysicsComponents();
        registerSurvivalComponents();
        library.attach(world);
        world.loadSceneNow("RiverGaps");
    }
    Surv_DethObjGen* row(const char* name) {
        engine::SceneObject* o = world.findByPath(name);
        return o ? o->getComponent<Surv_DethObjGen>() : nullptr;
    }
    static float edge(engine::SceneObject* log, const char* marker) {
        return log->findChild(marker)->position().x;
    }
    float vx(const std::string& path) {
        return world.findByPath(path)->getComponent<engine::Rigidbody2D>()->velocity().x;
    }

    // Declared before the world so that it is destroyed after it and outlives the objects made
    // from its assets.
    engine::AssetLibrary library{LILYHOP_TEST_FIXTURES "/game/survival_stages", {}};
    engine::World world;
};

TEST_F(RiverGapsTest, GapsWiderThanTheForgivingWaterGetAKillObjectOfTheGapLessOnePointOne) {
    runSurv(world, 0.04f);
    for (const char* name : {"Close", "Wide", "Narrow", "Tight", "Uneven"})
        EXPECT_TRUE(row(name)->dethObj_Lst.empty()) << name;
    // Brings the total to 0.06 s, just past the moment at which the rows build their kill objects.
    runSurv(world, 0.02f);  // Init at 0.05 s

    struct Case {
        const char* row;
        std::vector<float> scales;  // between logs in order, then the wrap gap (if any)
    };
    // Close: 0.5 apart, none; Wide: 2.0 apart, 0.9; Narrow: 0.9 and 1.1
    // apart, none (no collider of negative or zero width); Tight: gaps of 0.3
    // and a wrap gap of 1.0, none at all.
    const Case cases[] = {
        {"Close", {5.8f}}, {"Wide", {0.9f, 4.3f}}, {"Narrow", {2.5f}}, {"Tight", {}}};
    // Checks the sizes before indexing, so a row with a missing kill object fails by name. Each
    // scale is the gap less 1.1: Wide's 2.0 gives 0.9, while Tight's wrap gap of 1.0 would give
    // -0.1 and gets none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Surv_DethObjGen* gen = row(c.row);
        ASSERT_EQ(gen->dethObj_Lst.size(), c.scales.size());
        for (std::size_t k = 0; k < c.scales.size(); ++k) {
            const engine::SceneObject* kill = gen->dethObj_Lst[k].get();
            ASSERT_TRUE(kill);
            EXPECT_NEAR(kill->localScale().x, c.scales[k], 1e-4f);
            EXPECT_TRUE(kill->compareTag("Kill"));
            EXPECT_EQ(kill->parent(), &gen->object());
            EXPECT_NEAR(kill->position().y, gen->object().position().y, 1e-4f);
        }
    }
    // The wide gap's kill object sits in the middle of the gap.
    engine::SceneObject* a = world.findByPath("Wide/A");
    engine::SceneObject* b = world.findByPath("Wide/B");
    const engine::SceneObject* middle = row("Wide")->dethObj_Lst[0].get();
    // Both edges are read now, after logs and kill object have drifted, so the tolerance leaves
    // room for a small difference in their movement.
    EXPECT_NEAR(middle->position().x, (edge(a, "RH_Edge") + edge(b, "LH_Edge")) / 2, 0.02f);
    // The wrap gap: right of the last log in a left-moving row, left of the
    // first log in a right-moving one, half the gap away.
    EXPECT_NEAR(row("Narrow")->dethObj_Lst[0]->position().x,
                edge(world.findByPath("Narrow/C"), "RH_Edge") + 1.8f, 0.01f);
    // Half the wrap gap: the scale of 5.8 plus 1.1 is a gap of 6.9, and half of it is 3.45.
    // Narrow's 1.8 comes from 2.5 the same way.
    EXPECT_NEAR(row("Close")->dethObj_Lst[0]->position().x,
                edge(world.findByPath("Close/A"), "LH_Edge") - 3.45f, 0.01f);
}

TEST_F(RiverGapsTest, KillObjectsDriftAtTheFirstLogsSpeedInTheRowsDirection) {
    // Long enough for the kill objects to be made at 0.05 s and then reach a steady speed.
    runSurv(world, 0.3f);
    const Surv_DethObjGen* uneven = row("Uneven");
    ASSERT_EQ(uneven->dethObj_Lst.size(), 2u);
    EXPECT_NEAR(vx("Uneven/A"), 0.7f, 0.01f);  // (0.001 + 0.0025) pushes 0.7 units/s
    EXPECT_NEAR(vx("Uneven/B"), 1.3f, 0.01f);
    // The logs of this row differ in speed, which shows whose speed is used: both kill objects
    // follow A's 0.7, not B's 1.3 or a mean of the two.
    for (const engine::ObjectRef& kill : uneven->dethObj_Lst)
        EXPECT_NEAR(kill->getComponent<engine::Rigidbody2D>()->velocity().x, 0.7f, 0.01f);
    const Surv_DethObjGen* narrow = row("Narrow");
    EXPECT_TRUE(narrow->lft);
    ASSERT_EQ(narrow->dethObj_Lst.size(), 1u);
    // The sign comes from the row's direction: Narrow moves left, so its kill object does too.
    EXPECT_NEAR(narrow->dethObj_Lst[0]->getComponent<engine::Rigidbody2D>()->velocity().x, -0.5f,
                0.01f);
    EXPECT_TRUE(narrow->dethObj_Lst[0]->getComponent<Surv_RiverObj>()->lft);
}

TEST_F(RiverGapsTest, LogsAreTakenInTheOrderOfWhereTheyAreNotOfTheList) {
    // C is placed beyond the right border and wraps in the first frame: the
    // list then runs C, A, B from left to right.
    runSurv(world, 0.3f);
    const Surv_DethObjGen* gen = row("Unordered");
    const float rowWidth = 11;
    ASSERT_EQ(gen->dethObj_Lst.size(), 2u);  // C-A 2.7 and A-B 1.87; the wrap gap 1.03 gets none
    std::vector<std::pair<float, float>> logs;
    for (const char* name : {"Unordered/A", "Unordered/B", "Unordered/C"}) {
        engine::SceneObject* log = world.findByPath(name);
        logs.push_back({edge(log, "LH_Edge"), edge(log, "RH_Edge")});
    }
    for (const engine::ObjectRef& kill : gen->dethObj_Lst) {
        const float half = kill->localScale().x / 2, x = kill->position().x;
        EXPECT_LT(kill->localScale().x, rowWidth);
        for (const auto& [from, to] : logs)
            EXPECT_TRUE(x + half <= from + 0.01f || x - half >= to - 0.01f)
                << "a kill object at " << x << " covers a log at " << from << " .. " << to;
    }
}

TEST_F(RiverGapsTest, AWrapGapWiderThanTheRowGetsNoKillObjectAndOneLine) {
    std::vector<std::string> lines;
    const int listener = engine::addLogListener([&](std::string_view l) { lines.emplace_back(l); });
    engine::setLogToStderr(false);
    runSurv(world, 0.1f);
    engine::setLogToStderr(true);
    engine::removeLogListener(listener);
    // The mirrored logs' ends are the wrong way round: only the gap between
    // them is filled, the "wrap gap" of 12.3 is refused.
    const Surv_DethObjGen* gen = row("Mirrored");
    EXPECT_EQ(gen->dethObj_Lst.size(), 1u);
    int refusals = 0;
    for (const std::string& l : lines)
        if (l.find("Mirrored") != std::string::npos &&
            l.find("wider than the row") != std::string::npos)
            ++refusals;
    EXPECT_EQ(refusals, 1);
}

TEST(KillScale, IsTheGapLessTheForgivingWaterAndAGapOfOnePointOneGetsNone) {
    EXPECT_NEAR(Surv_DethObjGen::killScale(2.0f), 0.9f, 1e-6f);
    EXPECT_LE(Surv_DethObjGen::killScale(0.8f), 0);
    EXPECT_FALSE(Surv_DethObjGen::getsKill(0.8f));
    EXPECT_TRUE(Surv_DethObjGen::getsKill(1.2f));
    // A gap of 1.1 as sums of float positions give it: a unit in the last
    // place over 1.1 is still 1.1, not a kill object 1.19e-7 wide.
    EXPECT_FALSE(Surv_DethObjGen::getsKill(1.1f + 1.19e-7f));
    EXPECT_FALSE(Surv_DethObjGen::getsKill(1.1f));
}

// ---------------------------------------------------------------- movers and targets

class StageHazardsTest : public ::testing::Test, public testing::SurvivalWorld {
  protected:
    engine::SceneObject* body(const std::string& name, engine::Vec3 at) {
        engine::SceneObject* o = addTrigger("Untagged", at, {1, 0.6f});
        // addTrigger names the object after its tag, so the name is set afterwards.
        o->setName(name);
        auto* b = o->addComponent<engine::Rigidbody2D>();
        b->gravityScale = 0;
        b->fixedRotation = true;
        b->setMass(0.0001f);
        return o;
    }
    // Builds a reversing mover that has not been started; a test can still change its fields
    // before the first frame. firstTurn is in seconds.
    Surv_Cas* addMover(float firstTurn, bool left = false) {
        engine::SceneObject* o = body("Mover", {0, 0, 0});
        // The art is a child of its own, and the tests read the facing from this child's rotation
        // rather than from the mover's.
        engine::SceneObject* sprite = world.createObject("Body", o);
        auto* mover = o->addComponent<Surv_Cas>();
        mover->rvs = true;
        mover->lft = left;
        mover->nxtRvsTme = firstTurn;
        mover->MainSprit = sprite;
        mover->SFX_Turn = kit.make("SFX_Turn");
        return mover;
    }
    TargMange* addTarget(engine::Vec3 at) {
        engine::SceneObject* o = body("Target", at);
        // Holds the alpha that the tests read to follow the target's fades.
        o->addComponent<engine::SpriteRenderer>();
        auto* t = o->addComponent<TargMange>();
        t->Txt_Clr = kit.make("Txt_Clr");
        t->Exp_TargColl = kit.make("Exp_TargColl");
        t->SFX_TargFail = kit.make("SFX_TargFail");
        return t;
    }
    // A target that stayed (one in two removes itself at start).
    TargMange* keptTarget(engine::Vec3 at) {
        // With even odds, thirty removals in a row are practically impossible, but the null return
        // remains and callers assert on it.
        for (int tries = 0; tries < 30; ++tries) {
            TargMange* t = addTarget(at);
            // Tells whether the target survived its start; t may be used only while this handle is
            // true.
            engine::ObjectRef handle(&t->object());
            world.frame(kSurvFrame);
            if (!handle) continue;
            runSurv(world, 0.05f);  // past its half-alpha fade
            return t;
        }
        return nullptr;
    }
    // cos of the sprite's y-rotation: 1 faces left, -1 faces right.
    static float facing(const Surv_Cas& mover) {
        // The cosine makes equivalent angles equal, so 180 and -180 both read as facing right.
        return std::cos(mover.MainSprit->localEuler().y * 3.14159265f / 180);
    }
    static float vx(engine::SceneObject& o) {
        return o.getComponent<engine::Rigidbody2D>()->velocity().x;
    }
};

TEST_F(StageHazardsTest, AReversingMoverTurnsAfterItsFirstTimeThenAfterTwoToSevenWholeSeconds) {
    world.session().random().seed(11);
    engine::SceneObject* marker = place("Row", "Untagged", {0, 3, 0});
    Surv_Cas* mover = addMover(3);
    mover->rwYMark = marker;
    mover->needYOffst = true;
    world.frame(kSurvFrame);
    EXPECT_NEAR(mover->object().position().y, 2.7f, 1e-4f);
    EXPECT_NEAR(facing(*mover), -1, 1e-4f);  // moving right: turned away from its left-facing art
    runSurv(world, 0.2f);
    EXPECT_NEAR(vx(mover->object()), 0.5f, 0.01f);  // 0 + 0.0025

    // The first turn: in the first frame whose total exceeds 3 s.
    runSurv(world, 2.99f - 0.2f - kSurvFrame);
    EXPECT_EQ(mover->turns, 0);
    runSurv(world, 0.02f);
    EXPECT_EQ(mover->turns, 1);
    EXPECT_TRUE(mover->lft);
    runSurv(world, 0.05f);
    EXPECT_NEAR(vx(mover->object()), -0.5f, 0.01f);
    EXPECT_NEAR(facing(*mover), 1, 1e-4f);

    // Later turns come after a whole number of seconds from 2 to 7.
    std::set<int> seen;
    double last = world.time() - 0.07;
    for (int k = 0; k < 40; ++k) {
        const int before = mover->turns;
        while (mover->turns == before) world.frame(kSurvFrame);
        const double gap = world.time() - last;
        last = world.time();
        if (k == 0) continue;  // measured from an approximate start
        const int whole = static_cast<int>(std::lround(gap));
        EXPECT_NEAR(gap, whole, 0.01) << "turn " << k;
        EXPECT_GE(whole, 2);
        EXPECT_LE(whole, 7);
        seen.insert(whole);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(StageHazardsTest, AMoverWithoutReversalKeepsItsWayAndWrapsAtTheBorderItMeets) {
    // The first turn would be due at 0.5 s; with rvs off, a full second must pass without it.
    Surv_Cas* mover = addMover(0.5f, true);
    mover->rvs = false;
    mover->object().setPosition({-5.4f, 1, 0});
    runSurv(world, 1.0f);
    EXPECT_EQ(mover->turns, 0);
    EXPECT_TRUE(mover->lft);
    // At 0.5 units/s it covers about half a unit in this second. Without a wrap it would be near
    // -5.9; after one it is at most about half a unit left of the border at 5.5.
    EXPECT_GT(mover->object().position().x, 4.5f);  // wrapped to the right border
    EXPECT_NEAR(vx(mover->object()), -0.5f, 0.01f);
}

TEST_F(StageHazardsTest, ATargetPaysFiveWithinPointFourOfItsCentreAndFifteenWithTheMultiplier) {
    struct Case {
        float dx;
        bool multiplier;
        int points;
    };
    const Case cases[] = {{0.39f, false, 5},
                          {-0.39f, true, 15},
                          {0.0f, false, 5},
                          {0.4f, false, 0},
                          {-0.4f, true, 0}};
    int misses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " mult " << c.multiplier);
        AppManager_SurvRecord::in(world.session()).multIsActv = c.multiplier;
        Surv_TxtMgrRecord::in(world.session()).cur_Scre = 0;
        Surv_TxtMgrRecord::in(world.session()).chkScre = false;
        TargMange* t = keptTarget({0, 2, 0});
        ASSERT_TRUE(t);
        t->object().setPosition({0, 2, 0});
        engine::SceneObject* frog = place("Frog", "Player", {c.dx, 2, 0});
        auto* box = frog->addComponent<engine::BoxCollider2D>();
        const int hitsBefore = log.count("Txt_Clr");
        t->onTriggerEnter(*box);
        frog->setPosition({20, 20, 0});  // judged once, here
        EXPECT_NEAR(t->hitXpositDiff, std::fabs(c.dx), 1e-6f);
        EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, c.points);
        EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).chkScre, c.points > 0);
        EXPECT_EQ(log.count("Txt_Clr") - hitsBefore, c.points > 0 ? 1 : 0);
        if (c.points == 0) ++misses;
        EXPECT_EQ(log.count("SFX_TargFail"), misses);
        // Stopped where it was touched, then faded out, still there.
        const engine::Vec3 at = t->object().position();
        runSurv(world, 1.1f);
        EXPECT_NEAR(t->object().position().x, at.x, 1e-4f);
        EXPECT_NEAR(t->object().getComponent<engine::SpriteRenderer>()->color().a, 0, 1e-3f);
        world.destroy(frog);
        world.destroy(&t->object());
        world.frame(kSurvFrame);
    }
}

TEST_F(StageHazardsTest, ATargetIgnoresAnythingButTheFrog) {
    TargMange* t = keptTarget({0, 2, 0});
    ASSERT_TRUE(t);
    engine::SceneObject* other = place("Log", "Plat_1pt", {0, 2, 0});
    t->onTriggerEnter(*other->addComponent<engine::BoxCollider2D>());
    EXPECT_EQ(Surv_TxtMgrRecord::in(world.session()).cur_Scre, 0);
    EXPECT_EQ(log.count("SFX_TargFail"), 0);
}

TEST_F(StageHazardsTest, HalfTheTargetsRemoveThemselvesAndTheRestSweepForTheirDrawnTime) {
    world.session().random().seed(4);
    std::vector<engine::ObjectRef> targets;
    std::vector<TargMange*> comps;
    for (int k = 0; k < 200; ++k) {
        TargMange* t = addTarget({0, static_cast<float>(k), 0});
        t->mveTme = 3;
        t->mveDist = 2;
        targets.emplace_back(&t->object());
        comps.push_back(t);
    }
    world.frame(kSurvFrame);
    int kept = 0;
    for (std::size_t k = 0; k < targets.size(); ++k)
        if (targets[k]) {
            ++kept;
            EXPECT_GE(comps[k]->mveTme, 2);
            EXPECT_LE(comps[k]->mveTme, 3);
        }
    EXPECT_GT(kept, 70);
    EXPECT_LT(kept, 130);

    // A kept one sweeps 2 units in its drawn time and comes back.
    TargMange* t = nullptr;
    for (std::size_t k = 0; k < targets.size() && !t; ++k)
        if (targets[k]) t = comps[k];
    ASSERT_TRUE(t);
    runSurv(world, t->mveTme - kSurvFrame);
    EXPECT_NEAR(t->object().position().x, 2, 0.02f);
    runSurv(world, t->mveTme);
    EXPECT_NEAR(t->object().position().x, 0, 0.02f);
    EXPECT_NEAR(t->object().getComponent<engine::SpriteRenderer>()->color().a, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace lilyhop
