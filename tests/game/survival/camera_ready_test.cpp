// The survival camera follow, the ready sequence, the random lines and the
// heart props.
#include <gtest/gtest.h>

#include "engine/components/text.h"
#include "game/hazards/FlyingHrt.h"
#include "game/hazards/HrtBmb.h"
#include "game/hazards/RoadHrt.h"
#include "game/survival/Surv_GmeOvtTxt.h"
#include "game/survival/cmFllw.h"
#include "game/survival/surv_RdyTxtSeq.h"
#include "survival_world.h"

namespace lilyhop {
namespace {

using testing::kSurvFrame;
using testing::runSurv;

// Checks timed presentation pieces by building each component by hand, filling its fields and
// stepping the world to chosen moments. The first short frame starts the components; after that
// runSurv moves time on in seconds, and many checks sit just before and just after the moment a
// change is due. Session records carry switches between test and component: the camera reads its
// follow flag from one, and the hearts raise a request in another. Effects and sounds are made by
// the kit, and the log counts their copies by name.
class PresentationTest : public ::testing::Test, public testing::SurvivalWorld {};

TEST_F(PresentationTest, TheCameraClosesATenthOfTheDistanceEachPhysicsStep) {
    engine::SceneObject* camera = world.createObject("Camera");
    camera->setPosition({0.5f, 0, -10});
    camera->addComponent<cmFllw>();
    place("Frog", "Player", {3, 5, 0});
    world.frame(kSurvFrame);  // start: follow off
    cmFllwRecord::in(world.session()).cnFll = true;
    // A frame need not contain a physics step, so the loops run frames until the step count
    // changes and the camera is read after exactly one step, then two.
    const auto steps = world.physicsStepCount();
    while (world.physicsStepCount() == steps) world.frame(kSurvFrame);
    EXPECT_NEAR(camera->position().y, 0.5f, 1e-5f);
    while (world.physicsStepCount() == steps + 1) world.frame(kSurvFrame);
    // From 0 towards the frog at 5, the first step adds 0.5 and the second a tenth of the
    // remaining 4.5, giving 0.95.
    EXPECT_NEAR(camera->position().y, 0.95f, 1e-5f);
    // The frog stands at x 3 and z 0, so unchanged values here show that the follow moves the
    // height alone.
    EXPECT_EQ(camera->position().x, 0.5f);
    EXPECT_EQ(camera->position().z, -10);
    cmFllwRecord::in(world.session()).cnFll = false;  // game over: it stays
    runSurv(world, 1);
    EXPECT_NEAR(camera->position().y, 0.95f, 1e-5f);
}

TEST_F(PresentationTest, TheReadyTextShowsAtTheSlideTimeAndGoesASecondLater) {
    engine::SceneObject* main = world.createObject("Main");
    engine::SceneObject* upper = place("Upper", "Untagged", {-10, 1, 0});
    engine::SceneObject* lower = place("Lower", "Untagged", {10, -1, 0});
    auto* r = world.createObject("Ready")->addComponent<surv_RdyTxtSeq>();
    r->Rdy_Main = main;
    r->Rdy_Upper = upper;
    r->Rdy_Lower = lower;
    r->mveTme = 0.4f;
    r->SFX_Whoosh = kit.make("Whoosh");
    r->SFX_Shak = kit.make("Shake");
    world.frame(kSurvFrame);
    // The object was created active, so it is the sequence's first frame that hides it.
    EXPECT_FALSE(main->activeSelf());
    runSurv(world, 0.39f);
    EXPECT_FALSE(main->activeSelf());
    EXPECT_EQ(log.count("Whoosh"), 1);
    // Times add up after the first frame: hidden at 0.39, shown at 0.42 once the 0.4 slide is
    // over, still shown at 1.38 and hidden again at 1.42.
    runSurv(world, 0.03f);
    EXPECT_TRUE(main->activeSelf());
    EXPECT_NEAR(upper->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(lower->position().x, 0.325f, 1e-4f);
    runSurv(world, 0.96f);
    EXPECT_TRUE(main->activeSelf());
    EXPECT_EQ(log.count("Shake"), 1);
    runSurv(world, 0.04f);
    EXPECT_FALSE(main->activeSelf());
    EXPECT_EQ(log.count("Whoosh"), 2);
    runSurv(world, 0.5f);
    // Each half leaves by 10 units from its resting place, not back to where it began: 0.5 becomes
    // -9.5 and 0.325 becomes 10.325.
    EXPECT_NEAR(upper->position().x, -9.5f, 1e-3f);
    EXPECT_NEAR(lower->position().x, 10.325f, 1e-3f);
}

TEST_F(PresentationTest, TheGameOverLineIsOneOfItsList) {
    auto* text = world.createObject("Line")->addComponent<engine::Text>();
    auto* line = world.createObject("Panel")->addComponent<Surv_GmeOvtTxt>();
    line->txt = text;
    line->txtLst = {"one", "two", "three"};
    world.frame(kSurvFrame);
    // The pick is random, so any entry of the list passes, and a failure prints the text found.
    EXPECT_TRUE(text->text == "one" || text->text == "two" || text->text == "three") << text->text;
}

TEST_F(PresentationTest, AFlyingHeartReachesTheIconInAFifthOfASecondAndAsksOnce) {
    engine::SceneObject* icon = place("Icon", "HeartImg", {1.3f, 6.5f, 50});
    // The hearts start at different distances from the icon, yet both must arrive between 0.19 and
    // 0.21 seconds: the flight has a fixed time, not a fixed speed.
    for (float x : {-3.0f, 4.0f}) {  // two hearts arriving together count once
        auto* h = place("Heart", "Untagged", {x, -20, 0})->addComponent<FlyingHrt>();
        h->Exp_HrtExp = kit.make("HeartPop");
    }
    world.frame(kSurvFrame);
    runSurv(world, 0.19f);
    EXPECT_FALSE(AppManager_SurvRecord::in(world.session()).addMult);
    runSurv(world, 0.02f);
    EXPECT_TRUE(AppManager_SurvRecord::in(world.session()).addMult);
    EXPECT_EQ(log.count("HeartPop at 1.300 6.500"), 0);  // at the icon, with its depth
    EXPECT_EQ(log.count("HeartPop"), 2);
    // The hearts set out at depth 0, so the 50 in the last logged copy can only come from the
    // icon.
    EXPECT_NE(log.copies.back().find("1.300 6.500 50.000"), std::string::npos) << log.copies.back();
    runSurv(world, 0.5f);
    EXPECT_NEAR(icon->localScale().x, 0.96f, 1e-4f);
    EXPECT_NEAR(icon->localScale().y, 1.11f, 1e-4f);
}

TEST_F(PresentationTest, AHeartBombMadeAboveSinksToThreeAndBursts) {
    auto* b = place("Bomb", "Untagged", {1, 8, 4})->addComponent<HrtBmb>();
    b->Exp_HrtBmb = kit.make("Burst");
    // The bomb removes itself during the test. This reference then tests false, whereas the
    // component pointer would dangle.
    engine::ObjectRef bomb(&b->object());
    world.frame(kSurvFrame);
    runSurv(world, 1.0f);
    EXPECT_NEAR(bomb->position().y, 3, 0.01f);
    EXPECT_EQ(bomb->position().x, 1);
    runSurv(world, 0.12f);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(log.count("Burst"), 1);
}

TEST_F(PresentationTest, ALaneHeartSitsOnItsLaneAndPopsInAfterItsDelay) {
    engine::SceneObject* lane = place("Lane", "Untagged", {0, 4.5f, 0});
    engine::SceneObject* o = place("Heart", "Heart", {2, 0, 7});
    o->setLocalScale({0, 0, 1});
    auto* h = o->addComponent<RoadHrt>();
    h->yRefPosit = lane;
    h->scalDly = 0.5f;
    h->SFX_Pop = kit.make("Pop");
    h->Exp_HrtApp = kit.make("Appear");
    world.frame(kSurvFrame);
    // The heart keeps its own x of 2, takes y 4.5 from the lane and has its depth of 7 set to 0.
    EXPECT_EQ(o->position(), (engine::Vec3{2, 4.5f, 0}));
    runSurv(world, 0.45f);
    EXPECT_EQ(log.count("Pop"), 0);
    // The pop is due at 0.5 seconds: none at 0.45, and by 0.75 the scale has grown from zero to
    // its final, slightly flattened size.
    runSurv(world, 0.3f);
    EXPECT_EQ(log.count("Pop"), 1);
    EXPECT_EQ(log.count("Appear"), 1);
    EXPECT_NEAR(o->localScale().x, 0.3f, 1e-4f);
    EXPECT_NEAR(o->localScale().y, 0.28f, 1e-4f);
}

}  // namespace
}  // namespace lilyhop
