// Splash, logo, title movers, the menu slide-in and the banners, each on a
// few objects made in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "frontend_test_kit.h"
#include "game/frontend/LogoMgr.h"
#include "game/frontend/MenuObjectMve.h"
#include "game/frontend/ReadyText.h"
#include "game/frontend/ScreenMang.h"
#include "game/frontend/TitleTxtMve.h"
#include "game/frontend/UI_TitleButtonMove.h"
#include "tests/support/run_frames.h"
#include "tests/support/template_kit.h"

namespace {

// Runs splash, logo, title, menu and banner components on objects built in code, with no scene or
// asset files. Each case sets a component's fields before the first frame, then advances time in
// steps of 1/600 s to just before and just after an expected moment. Effects are read from
// outside: scene names collect in loaded, sounds are counted as Whoosh objects, and running
// movements and shakes as tweens. BannerTest adds a builder for a complete banner.
class ScreensTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 600;

    ScreensTest() {
        // Only records the name, so the world keeps its objects after a load and a case can still
        // inspect them.
        world.setSceneLoader(
            [this](engine::World&, const std::string& name) { loaded.push_back(name); });
    }
    void run(double seconds) { test_support::runFor(world, seconds, kDt); }
    engine::SceneObject* make(const char* name, engine::Vec3 at = {},
                              engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = world.createObject(name, parent);
        o->setLocalPosition(at);
        return o;
    }
    int whooshes() const { return test_support::countNamed(world, "Whoosh"); }
    engine::TemplateRef whoosh() { return engine::TemplateRef{"Whoosh", &sound}; }
    // A splash that loads "Title" after `time` s; returns its loading text.
    engine::SceneObject* splash(float time) {
        engine::SceneObject* text = make("Loading");
        auto* mang = make("Splash")->addComponent<lilyhop::ScreenMang>();
        mang->time = time;
        mang->sceneString = "Title";
        mang->TEXT_Loading = text;
        return text;
    }

    // Declared before world, and so destroyed after it: the loader writes to loaded, and the
    // template references handed to components point at sound.
    engine::Blueprint sound = frontend_test::markerTemplate("Whoosh");
    std::vector<std::string> loaded;
    engine::World world;
};

TEST_F(ScreensTest, SplashShowsLoadingTextAtFiveSecondsThenLoads) {
    engine::SceneObject* text = splash(7);
    world.frame(kDt);
    EXPECT_FALSE(text->activeSelf());
    EXPECT_EQ(world.frameRateTarget(), 600);
    // With the first frame this comes to just under 5 s. The next 0.03 s passes the moment the
    // text appears, and 2 s more passes the 7 s load.
    run(4.98);
    EXPECT_FALSE(text->activeSelf());
    run(0.03);
    EXPECT_TRUE(text->activeSelf());
    EXPECT_TRUE(loaded.empty());
    run(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"Title"});
}

TEST_F(ScreensTest, ShortSplashLeavesBeforeTheLoadingText) {
    // The splash time of 3 s ends before the 5 s at which the text would appear.
    engine::SceneObject* text = splash(3);
    run(3.01);
    EXPECT_EQ(loaded, std::vector<std::string>{"Title"});
    EXPECT_FALSE(text->activeSelf());
}

TEST_F(ScreensTest, LogoShakesOnceWithItsSoundAfterTheDelay) {
    engine::SceneObject* logo = make("Logo", {1, 2, 0});
    auto* mgr = logo->addComponent<lilyhop::LogoMgr>();
    mgr->ShkDly = 1;
    mgr->SFX_LogoShk = whoosh();
    // The waits stop at 0.99, 1.01 and 1.41 s around a delay of 1 s: nothing yet, then one sound
    // with one tween, then the shake finished.
    run(0.99);
    EXPECT_EQ(whooshes(), 0);
    EXPECT_EQ(engine::tweenCount(*logo), 0);
    run(0.02);
    EXPECT_EQ(whooshes(), 1);
    EXPECT_EQ(engine::tweenCount(*logo), 1);
    run(0.4);
    EXPECT_EQ(engine::tweenCount(*logo), 0);
    EXPECT_FLOAT_EQ(logo->position().x, 1);  // a shake ends where it began
}

TEST_F(ScreensTest, TitleTextFliesInTurnsOnceAndShakesUnlessTold) {
    engine::SceneObject* target = make("Target", {0, 5, 0});
    engine::SceneObject* spinner = make("Spinner", {-8, 5, 0});
    engine::SceneObject* still = make("Still", {8, 5, 0});
    auto* spin = spinner->addComponent<lilyhop::TitleTxtMve>();
    spin->mveToPosit = target;
    spin->tme = 0.5f;
    spin->dly = 0.2f;
    spin->shdRote = true;
    auto* calm = still->addComponent<lilyhop::TitleTxtMve>();
    calm->mveToPosit = target;
    calm->tme = 0.5f;
    calm->dontShk = true;
    run(1.25);  // the spin (2 x 0.5 s after 0.2 s) is over
    EXPECT_FLOAT_EQ(spinner->position().x, 0);
    EXPECT_FLOAT_EQ(still->position().x, 0);
    // The angle is read unwrapped, so a full turn shows as 360 and cannot be mistaken for no turn
    // at all.
    EXPECT_NEAR(spinner->localEuler().y, 360, 1e-3);  // exactly one turn
    EXPECT_FLOAT_EQ(still->localEuler().y, 0);
    run(1.8);  // 3.05 s: the shake runs on one only
    EXPECT_EQ(engine::tweenCount(*spinner), 1);
    EXPECT_EQ(engine::tweenCount(*still), 0);
}

TEST_F(ScreensTest, TitleButtonAndMenuObjectArriveWhereTheyBelong) {
    // The z of 7 differs from the button's 2 on purpose, so a move that also copied z would show.
    engine::SceneObject* spot = make("Spot", {1, -3, 7});
    engine::SceneObject* button = make("Button", {1, -12, 2});
    auto* move = button->addComponent<lilyhop::UI_TitleButtonMove>();
    move->buttonPosition = spot;
    move->moveTime = 0.6f;
    move->delay = 0.5f;
    engine::SceneObject* sign = make("Sign", {2, 3, 0});
    auto* slide = sign->addComponent<lilyhop::MenuObjectMve>();
    slide->xMveAmount = 0;
    slide->yMveAmount = 4;
    slide->mveTime = 0.5f;
    world.frame(kDt);
    // The sign belongs at y 3 and starts 4 above it, at 7. The tolerance leaves room for the bit
    // of slide done within the first frame.
    EXPECT_NEAR(sign->position().y, 7, 0.02);    // jumped to the offset at once
    EXPECT_FLOAT_EQ(button->position().y, -12);  // still waiting
    // Longer than the button's 0.5 s delay plus 0.6 s move, 1.1 s in all.
    run(1.2);
    EXPECT_FLOAT_EQ(sign->position().y, 3);
    EXPECT_FLOAT_EQ(button->position().x, 1);
    EXPECT_FLOAT_EQ(button->position().y, -3);
    EXPECT_FLOAT_EQ(button->position().z, 2);  // x and y only
}

class BannerTest : public ScreensTest {
  protected:
    // Builds a banner with its root at the origin, so the pieces' local positions are also their
    // world positions. Top and third piece wait at x -8, the bottom one at 8, and all aim for Rest
    // at 0. With third false, extra and ReplenishTxt are null.
    lilyhop::ReadyText* banner(bool govr, bool stgClr, bool third = true) {
        root = make("Banner");
        make("Rest", {0, 0, 0}, root);
        top = make("Top", {-8, 1, 0}, root);
        bottom = make("Bottom", {8, -1, 0}, root);
        extra = third ? make("Third", {-8, -2, 0}, root) : nullptr;
        auto* b = root->addComponent<lilyhop::ReadyText>();
        b->mveToVect = world.findByPath("Banner/Rest");
        b->tme = 0.3f;
        b->topTxt = top;
        b->bottomTxt = bottom;
        b->ReplenishTxt = extra;
        b->SFX_Wsh = whoosh();
        b->Govr = govr;
        b->StgClr = stgClr;
        return b;
    }
    engine::SceneObject *root = nullptr, *top = nullptr, *bottom = nullptr, *extra = nullptr;
};

TEST_F(BannerTest, StartBannerSlidesInAndOutWithTwoWhooshesAndIsGoneAtFour) {
    banner(false, false);
    // The reference turns false once the banner is destroyed, so the end of its life can be
    // checked without touching the raw root pointer.
    engine::ObjectRef handle = root;
    // The pieces are children of the shaking root and move with it, so the tolerance is the 0.25
    // shake plus a little.
    run(0.31);  // arrived; the banner shakes by up to 0.25 from here
    EXPECT_NEAR(top->position().x, 0, 0.26);
    EXPECT_NEAR(bottom->position().x, 0, 0.26);
    EXPECT_NEAR(extra->position().x, 0, 0.26);
    EXPECT_EQ(engine::tweenCount(*root), 1);
    EXPECT_EQ(whooshes(), 1);
    run(3.0);  // 3.31 s: out again
    // The pieces cross the screen and do not turn back: top came from -8 and leaves at 8, bottom
    // the other way round.
    EXPECT_NEAR(top->position().x, 8, 1e-3);
    EXPECT_NEAR(bottom->position().x, -8, 1e-3);
    EXPECT_NEAR(extra->position().x, 8, 1e-3);
    EXPECT_EQ(whooshes(), 2);
    // Reaches 3.99 s, where the banner must still exist; the next 0.02 s passes 4 s.
    run(0.68);
    EXPECT_TRUE(handle);
    run(0.02);
    EXPECT_FALSE(handle);
}

TEST_F(BannerTest, StageClearAndGameOverBannersStayWithOneWhoosh) {
    struct Case {
        bool govr, stgClr;
        float bottomX;  // where the lower piece ends
    };
    // On stage clear the lower piece arrives at 0 like the others; on game over it stays where it
    // started, at 8.
    for (Case c : {Case{false, true, 0}, Case{true, false, 8}}) {
        // Both cases share one world. Without this, the first case's whoosh would still be there
        // and the second would count two.
        ScreensTest::world.forEachObject([&](engine::SceneObject& o) { world.destroy(&o); });
        banner(c.govr, c.stgClr);
        engine::ObjectRef handle = root;
        run(5);
        ASSERT_TRUE(handle);
        EXPECT_FLOAT_EQ(top->position().x, 0);
        EXPECT_FLOAT_EQ(extra->position().x, 0);
        EXPECT_FLOAT_EQ(bottom->position().x, c.bottomX);
        EXPECT_EQ(whooshes(), 1);
    }
}

TEST_F(BannerTest, StartBannerWithoutThirdPieceStillRuns) {
    banner(false, false, false);
    engine::ObjectRef handle = root;
    // Just past the 4 s life, so a banner with a null ReplenishTxt must have run its whole course
    // and removed itself.
    run(4.1);
    EXPECT_FALSE(handle);
}

}  // namespace
