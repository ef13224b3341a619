// The score display: number format, the best score in the stored
// preferences, the first-stage reset and one refresh per frame.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/components/text.h"
#include "engine/core/world.h"
#include "game/arcade/UI_TextManager.h"
#include "game/arcade/shared_state.h"
#include "popup_test_kit.h"

namespace lilyhop {
namespace {

using showtest::ScopedPrefs;

// Checks a score display through the session it shares with the tests. The fixture links a
// UI_TextManager to four text components and an in-memory preference table; a test then writes the
// score and flags into the session records, runs a frame, and compares the texts and the stored
// best. Whatever the display must see at its start, such as a stored best or the retro switch, has
// to be set before the first frame. The number format is checked on its own, without a world.
constexpr float kDt = 1.0f / 600;

TEST(ScoreFormat, PadsToFiveDigitsAndShowsLongerNumbersWhole) {
    struct Case {
        int value;
        const char* shown;
    };
    // The minus sign is not counted in the five digits: -12 gives "-00012", six characters.
    // INT_MIN is listed because its magnitude, 2147483648, does not fit in an int, so negating it
    // first would overflow.
    const Case cases[] = {{0, "00000"},
                          {1, "00001"},
                          {42, "00042"},
                          {99999, "99999"},
                          {100000, "100000"},
                          {123456, "123456"},
                          {INT_MAX, "2147483647"},
                          {-12, "-00012"},
                          {INT_MIN, "-2147483648"}};
    for (const Case& c : cases) {
        EXPECT_EQ(UI_TextManager::formatScore(c.value), c.shown) << c.value;
    }
}

class ScoreDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.session().setPreferences(&prefs.table);
        auto* o = world.createObject("ScoreDisplay");
        display = o->addComponent<UI_TextManager>();
        display->TEXT_presentScore = text("Score");
        display->TEXT_bestScore = text("Best");
        display->GAMEOVERTEXT_presentScore = text("GameOverScore");
        display->GAMEOVERTEXT_bestScore = text("GameOverBest");
    }

    engine::Text* text(const char* name) {
        return world.createObject(name)->addComponent<engine::Text>();
    }
    // Dereferences without a check, so the text must still exist.
    std::string shown(engine::CompRef<engine::Text> t) const { return t.get()->text; }
    // Both panels agree; returns the pair shown (score, best).
    std::pair<std::string, std::string> panels() const {
        // EXPECT rather than ASSERT: a mismatch is reported, and the pair is still returned for
        // the caller's own comparison.
        EXPECT_EQ(shown(display->TEXT_presentScore), shown(display->GAMEOVERTEXT_presentScore));
        EXPECT_EQ(shown(display->TEXT_bestScore), shown(display->GAMEOVERTEXT_bestScore));
        return {shown(display->TEXT_presentScore), shown(display->TEXT_bestScore)};
    }
    // Changes only the record; the texts follow in the next frame, and only because the flag is
    // raised too.
    void pay(int points) {
        scoreRecord.presentScore += points;
        scoreRecord.checkScoreDisplay = true;
    }

    // Declared before the world, and so destroyed after it, because the session is given this
    // table's address.
    ScopedPrefs prefs;
    engine::World world;
    // The session records the tests drive.
    AppManagerRecord& stageRecord = world.session().record<AppManagerRecord>();
    // A reference into the session, so a write here reaches the display without a call. It is
    // initialised from `world`, which must therefore be declared above it.
    UI_TextManagerRecord& scoreRecord = world.session().record<UI_TextManagerRecord>();
    UI_TextManager* display = nullptr;
};

TEST_F(ScoreDisplayTest, FreshInstallShowsZerosAndTheFirstPointBecomesTheBest) {
    world.frame(kDt);
    EXPECT_EQ(panels(), std::make_pair(std::string("00000"), std::string("00000")));
    // An equal score (0 against the unwritten 0) stores nothing.
    EXPECT_TRUE(prefs.table.all().empty());

    pay(1);
    world.frame(kDt);
    EXPECT_EQ(prefs.table.getInt("TopScore"), 1);
    EXPECT_EQ(panels(), std::make_pair(std::string("00001"), std::string("00001")));
    EXPECT_FALSE(scoreRecord.checkScoreDisplay);
}

TEST_F(ScoreDisplayTest, ALowerScoreKeepsTheStoredBest) {
    prefs.table.setInt("TopScore", 250);
    // No flag is raised here: the first frame shows the score without one.
    scoreRecord.presentScore = 249;
    world.frame(kDt);
    EXPECT_EQ(prefs.table.getInt("TopScore"), 250);
    EXPECT_EQ(panels(), std::make_pair(std::string("00249"), std::string("00250")));
    pay(1);  // equal
    world.frame(kDt);
    EXPECT_EQ(panels(), std::make_pair(std::string("00250"), std::string("00250")));
    // 250 + 123206 = 123456.
    pay(123206);  // beats it, six digits
    world.frame(kDt);
    EXPECT_EQ(prefs.table.getInt("TopScore"), 123456);
    EXPECT_EQ(panels(), std::make_pair(std::string("123456"), std::string("123456")));
}

TEST_F(ScoreDisplayTest, RetroUsesOnlyItsOwnKey) {
    display->isRetro = true;
    prefs.table.setInt("TopScore", 900);
    // 40 is below the 900 under the other key, yet becomes the best, since the retro key is still
    // unwritten and counts as 0.
    scoreRecord.presentScore = 40;
    world.frame(kDt);
    EXPECT_EQ(prefs.table.getInt("TopScore_Retro"), 40);
    EXPECT_EQ(prefs.table.getInt("TopScore"), 900);
    EXPECT_EQ(panels(), std::make_pair(std::string("00040"), std::string("00040")));
}

TEST_F(ScoreDisplayTest, FirstStageZeroesTheScoreALaterStageKeepsIt) {
    scoreRecord.presentScore = 77;
    scoreRecord.checkScoreDisplay = true;  // left over from the last scene
    stageRecord.STATIC_firstStge = true;
    world.frame(kDt);
    EXPECT_EQ(scoreRecord.presentScore, 0);
    EXPECT_FALSE(scoreRecord.checkScoreDisplay);
    EXPECT_EQ(panels().first, "00000");

    engine::World next(world.session());  // the next stage, in the same session
    // Both records belong to the session the two worlds share, so these references, taken through
    // `world`, also drive `next`.
    stageRecord.STATIC_firstStge = false;
    scoreRecord.presentScore = 77;
    auto* carried = next.createObject("ScoreDisplay")->addComponent<UI_TextManager>();
    auto* score = next.createObject("Score")->addComponent<engine::Text>();
    carried->TEXT_presentScore = score;
    next.frame(kDt);
    EXPECT_EQ(scoreRecord.presentScore, 77);
    EXPECT_EQ(score->text, "00077");
}

TEST_F(ScoreDisplayTest, ANewScoreWaitsForTheFlag) {
    world.frame(kDt);
    scoreRecord.presentScore = 5;  // paid without the flag
    world.frame(kDt);
    EXPECT_EQ(panels().first, "00000");
    scoreRecord.checkScoreDisplay = true;
    world.frame(kDt);
    EXPECT_EQ(panels().first, "00005");
}

TEST_F(ScoreDisplayTest, MissingTextsStillStoreTheBest) {
    // Removed before the first frame, so the display starts without it. The checks avoid panels(),
    // which would read the removed text.
    world.destroy(&display->TEXT_bestScore.get()->object());
    scoreRecord.presentScore = 12;
    world.frame(kDt);
    EXPECT_EQ(prefs.table.getInt("TopScore"), 12);
    EXPECT_EQ(shown(display->TEXT_presentScore), "00012");
}

}  // namespace
}  // namespace lilyhop
