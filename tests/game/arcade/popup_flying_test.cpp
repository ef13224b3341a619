// The flying reward pop-up (TxtFlying) and the drifting one (TEXT_FlyUp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components/text.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/arcade/TEXT_FlyUp.h"
#include "game/arcade/TxtFlying.h"
#include "game/arcade/UI_TextManager.h"
#include "game/arcade/shared_state.h"
#include "popup_test_kit.h"

namespace lilyhop {
namespace {

using showtest::countNamed;
using showtest::runFor;

// Checks the reward pop-ups by placing them in a small world, setting their flags and running
// frames of 1/600 s. A TxtFlying with a target flag flies to a display and, for the score, pays
// into the session record on arrival; without one it drifts away. The flags must be set before the
// first frame, since that is when a pop-up begins to act on them. TEXT_FlyUp is tested on its own
// at the end, in a new world for each combination of flags.
constexpr float kDt = 1.0f / 600;

class PopUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.session().setPreferences(&prefs.table);
        // The scales given here are the rest scales the displays must settle back to after a hit,
        // so the tests compare against the same numbers.
        scoreDisplay = display("ScoreText", "Score", {3, 4, 0}, {1.32f, 0.54f, 1});
        clockDisplay = display("ClockText", "Tme", {-3, 4, 0}, {0.32f, 0.12f, 1});
        bonusDisplay = display("BonusText", "TmeBns", {0, 2, 0}, {0.49f, 0.11f, 1});
        plusSound = kit.make("PlusScoreSound");
        bonusSound = kit.make("BonusTextSound");
    }

    engine::SceneObject* display(const char* name, const char* tag, engine::Vec3 at,
                                 engine::Vec3 scale) {
        engine::SceneObject* o = world.createObject(name);
        o->setTag(tag);
        o->setPosition(at);
        o->setLocalScale(scale);
        o->addComponent<engine::Text>();
        return o;
    }
    // Runs no frame, which leaves the caller time to set the flags and the amount before the
    // pop-up starts.
    TxtFlying* popUp(engine::Vec3 at) {
        engine::SceneObject* o = world.createObject("PopUp");
        o->setPosition(at);
        o->addComponent<engine::Text>();
        auto* p = o->addComponent<TxtFlying>();
        p->SFX_PlusScor = plusSound;
        p->SFX_BonusScoreText = bonusSound;
        return p;
    }

    showtest::AssetKit kit;
    // Declared before the world and so destroyed after it, because the session is handed a pointer
    // to this table.
    showtest::ScopedPrefs prefs;
    engine::World world;
    engine::SceneObject *scoreDisplay = nullptr, *clockDisplay = nullptr, *bonusDisplay = nullptr;
    engine::TemplateRef plusSound, bonusSound;
};

TEST_F(PopUpTest, ScorePopUpFliesToTheDisplayAndPaysOnArrival) {
    TxtFlying* p = popUp({-1, -5, 88});
    p->hitScore = true;
    p->howMuchScore = 50;
    engine::SceneObject& text = p->object();

    // Brackets the flight of 1 s: nothing is paid at 0.99 s, and score, sound and position are all
    // there at 1.01 s.
    runFor(world, 0.99, kDt);
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 0);
    EXPECT_EQ(countNamed(world, "PlusScoreSound"), 0);
    runFor(world, 0.02, kDt);
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 50);
    // No UI_TextManager lives in this world, so the request to refresh the display stays raised
    // and can be seen.
    EXPECT_TRUE(world.session().record<UI_TextManagerRecord>().checkScoreDisplay);
    EXPECT_EQ(countNamed(world, "PlusScoreSound"), 1);
    EXPECT_NEAR(text.position().x, 3, 1e-4);
    EXPECT_NEAR(text.position().y, 4, 1e-4);

    // The display swells by 1.3 just after the arrival, then settles on its
    // rest scale, and its shake ends where it started.
    runFor(world, 0.18, kDt);
    // About 1.19 s after the start the swell is near its peak, 1.32 * 1.3 = 1.716 in x.
    EXPECT_NEAR(scoreDisplay->localScale().x / 1.32f, 1.3f, 0.01f);
    runFor(world, 0.5, kDt);
    EXPECT_NEAR(scoreDisplay->localScale().x, 1.32f, 1e-4);
    EXPECT_NEAR(scoreDisplay->localScale().y, 0.54f, 1e-4);
    EXPECT_NEAR(scoreDisplay->position().x, 3, 1e-4);
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 50);  // paid once
}

TEST_F(PopUpTest, TwoPopUpsPayingInOneFrameGiveOneRefreshAndOneSwell) {
    auto* scoreText = world.createObject("Score")->addComponent<engine::Text>();
    world.createObject("ScoreDisplay")->addComponent<UI_TextManager>()->TEXT_presentScore =
        scoreText;
    TxtFlying* a = popUp({0, 0, 88});
    TxtFlying* b = popUp({1, 0, 88});
    a->hitScore = b->hitScore = true;
    // Unequal amounts make a partial refresh visible: 4 or 6 alone would show as "00004" or
    // "00006".
    a->howMuchScore = 4;
    b->howMuchScore = 6;

    std::vector<std::string> shown;
    for (int i = 0; i < 720; ++i) {  // 1.2 s
        world.frame(kDt);
        // Keeps a text just when it differs from the last one, so 720 frames shrink to the list of
        // changes. Going straight from "00000" to "00010" proves a single refresh for both
        // payments.
        if (shown.empty() || shown.back() != scoreText->text) shown.push_back(scoreText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00000", "00010"}));
    // The second "scale by 1.3" was identical and dropped: one swell, not two.
    EXPECT_NEAR(scoreDisplay->localScale().x / 1.32f, 1.3f, 0.01f);
}

TEST_F(PopUpTest, APopUpDestroyedInItsFirstSecondPaysNothing) {
    TxtFlying* p = popUp({0, 0, 88});
    p->hitScore = true;
    p->howMuchScore = 10;
    // Still 0.1 s short of arrival. The run after the removal passes that moment, so a payment
    // outliving its pop-up would be noticed.
    runFor(world, 0.9, kDt);
    world.destroy(&p->object());
    runFor(world, 1.0, kDt);
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 0);
    EXPECT_EQ(countNamed(world, "PlusScoreSound"), 0);
}

TEST_F(PopUpTest, APopUpThatArrivesAfterTheGameOverPaysNothing) {
    TxtFlying* p = popUp({0, 0, 88});
    p->hitScore = true;
    p->howMuchScore = 50;
    runFor(world, 0.5, kDt);
    // Set in mid-flight, which shows that the game over is looked at on arrival and not just when
    // the pop-up starts.
    world.session().record<AppManagerRecord>().isGameOver = true;
    runFor(world, 1.0, kDt);
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 0);
}

TEST_F(PopUpTest, ClockAndBonusPopUpsFlyThereAndPayNothing) {
    struct Case {
        // A pointer to member lets one loop raise either flag, with the display and rest scale
        // that belong to it.
        bool TxtFlying::*flag;
        engine::SceneObject* target;
        engine::Vec2 rest;
    };
    const Case cases[] = {{&TxtFlying::hitTme, clockDisplay, {0.32f, 0.12f}},
                          {&TxtFlying::hitBns, bonusDisplay, {0.49f, 0.11f}}};
    for (const Case& c : cases) {
        engine::SceneObject* target = c.target;
        target->setLocalScale({2, 2, 1});  // so the settling shows
        TxtFlying* p = popUp({0, -4, 88});
        p->*c.flag = true;
        // A non-zero amount, so that a score of 0 shows these two kinds ignore it.
        p->howMuchScore = 30;
        runFor(world, 1.5, kDt);
        EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 0);
        EXPECT_EQ(countNamed(world, "PlusScoreSound"), 0);
        EXPECT_NEAR(target->localScale().x, c.rest.x, 1e-4) << target->name();
        EXPECT_NEAR(target->localScale().y, c.rest.y, 1e-4) << target->name();
        // Removed, with a frame to follow, so the first pop-up is gone before the next case
        // begins.
        world.destroy(&p->object());
        world.frame(kDt);
    }
}

TEST_F(PopUpTest, WithoutHitScoreItDriftsDownLeftOverTwoSeconds) {
    TxtFlying* p = popUp({1, 1, 88});
    runFor(world, 1.0, kDt);
    // The drift goes from (1, 1) to (0, 0) in 2 s, so after 1 s x is 0.5.
    EXPECT_NEAR(p->object().position().x, 0.5f, 1e-3);  // linear: halfway
    runFor(world, 1.1, kDt);
    EXPECT_NEAR(p->object().position().x, 0, 1e-4);
    EXPECT_NEAR(p->object().position().y, 0, 1e-4);
    EXPECT_EQ(countNamed(world, "BonusTextSound"), 0);
}

TEST_F(PopUpTest, BonusTextPlaysItsSoundWhenCopied) {
    TxtFlying* p = popUp({0, 0, 88});
    p->isBonusScoreTxt = true;
    // One frame suffices, so the sound belongs to the start of the pop-up and not to its arrival.
    world.frame(kDt);
    EXPECT_EQ(countNamed(world, "BonusTextSound"), 1);
}

TEST_F(PopUpTest, AScorePopUpWithoutADisplayPaysNothing) {
    world.destroy(scoreDisplay);
    // Lets the removal take effect before the pop-up is created, so it finds no display from its
    // first frame on.
    world.frame(kDt);
    TxtFlying* p = popUp({0, 0, 88});
    p->hitScore = true;
    p->howMuchScore = 5;
    runFor(world, 1.5, kDt);
    EXPECT_EQ(world.session().record<UI_TextManagerRecord>().presentScore, 0);
}

TEST(FlyUpText, FadesOutAndDriftsAsItsFlagsSay) {
    struct Case {
        bool up, down, upRight;
        engine::Vec2 offset;  // after the drift
    };
    // Flags asking for two drifts get the later one: a new move-by replaces
    // the running one.
    const Case cases[] = {{false, false, false, {-1.5f, 1.5f}}, {true, false, false, {0, 2}},
                          {false, true, false, {0, -2}},        {false, false, true, {2.5f, 2.5f}},
                          {true, false, true, {2.5f, 2.5f}},    {true, true, false, {0, -2}}};
    for (const Case& c : cases) {
        engine::World world;
        engine::SceneObject* o = world.createObject("FlyUp");
        o->setPosition({1, 1, 88});
        auto* text = o->addComponent<engine::Text>();
        auto* f = o->addComponent<TEXT_FlyUp>();
        f->flyUp = c.up;
        f->flyDown = c.down;
        f->flyUpRgt = c.upRight;
        runFor(world, 1.0, kDt);
        // The fade from 1 to 0 also takes 2 s, so half the opacity is left at this point.
        EXPECT_NEAR(text->color().a, 0.5f, 0.01f);
        runFor(world, 1.1, kDt);
        const std::string label =
            std::to_string(c.up) + std::to_string(c.down) + std::to_string(c.upRight);
        // Offsets count from the start at (1, 1): flyUp alone ends at (1, 3). The label spells the
        // three flags, "100" in that case, to name a failing row.
        EXPECT_NEAR(o->position().x, 1 + c.offset.x, 1e-4) << label;
        EXPECT_NEAR(o->position().y, 1 + c.offset.y, 1e-4) << label;
        EXPECT_FLOAT_EQ(text->color().a, 0) << label;
    }
}

}  // namespace
}  // namespace lilyhop
