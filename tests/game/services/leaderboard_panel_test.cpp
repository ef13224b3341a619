// The leaderboard button and the local board's in-game panel: rows tagged
// "LB_Cell" with rank, score and date, the empty text, the selection moving
// into the panel and back, and the rows removed on continue.
#include <gtest/gtest.h>

#include "engine/components/text.h"
#include "engine/gfx/font.h"
#include "game/services/GPGSIds.h"
#include "services_kit.h"

namespace {

using services_test::ServicesWorld;

// Works the score panel from outside: it clicks objects by path, then reads back the tagged rows,
// their texts and the selected control. The fixture enters a scene and then fixes the date source,
// so the dates of scores posted later compare with a constant. Most scores go in as a posting
// request that is served in a following frame, so frames must run between a game over and the
// click that lists it. The last test builds its own world on the shipped menu, reports straight to
// the board and measures the gaps between columns.
std::string textAt(const ServicesWorld& s, const std::string& path) {
    engine::SceneObject* o = s.at(path);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
}

class PanelTest : public ::testing::Test {
  protected:
    PanelTest() {
        s.enter("Services_Menu");
        s.board().setDateSource([] { return std::string("2026-12-24"); });
    }
    engine::SceneObject* exitObject() const { return s.at("Canvas/Board/Exit"); }
    std::size_t cells() const { return s.world->findAllWithTag("LB_Cell").size(); }
    ServicesWorld s;
};

TEST_F(PanelTest, ShowListsTheScoresAndContinueClosesIt) {
    // A game over only sets one shared score and a flag, so without frames in between the next
    // score would overwrite the last. The order is mixed on purpose of the check: 40, 300, 120
    // must be listed as 300, 120, 40.
    for (int score : {40, 300, 120}) {
        s.survivalGameOver(score);
        s.run(0.05);
    }
    ASSERT_FALSE(exitObject()->activeSelf());
    s.click("Canvas/Scores");
    EXPECT_TRUE(exitObject()->activeSelf());
    ASSERT_EQ(cells(), 3u);
    const auto rows = s.at("Canvas/Board/Exit/Rows")->children();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(textAt(s, rows[0]->path() + "/Rank"), "1.");
    EXPECT_EQ(textAt(s, rows[0]->path() + "/Score"), "300");
    EXPECT_EQ(textAt(s, rows[2]->path() + "/Score"), "40");
    EXPECT_EQ(textAt(s, rows[1]->path() + "/Date"), "2026-12-24");
    EXPECT_GT(rows[0]->position().y, rows[1]->position().y);  // top score on top
    EXPECT_FALSE(s.at("Canvas/Board/Exit/Empty")->activeSelf());
    EXPECT_EQ(engine::UiSelection::selected(*s.world), s.at("Canvas/Board/Exit/Continue"));

    s.click("Canvas/Board/Exit/Continue");
    EXPECT_EQ(cells(), 0u);  // gone at once
    // The rows go within the click, but the panel itself stays up a little: it is still active
    // after 0.08 s and gone by 0.12 s.
    s.run(0.08);
    EXPECT_TRUE(exitObject()->activeSelf());
    s.run(0.04);
    EXPECT_FALSE(exitObject()->activeSelf());
    EXPECT_EQ(engine::UiSelection::selected(*s.world), s.at("Canvas/Scores"));
}

TEST_F(PanelTest, AnEmptyBoardShowsTheEmptyTextAndShowingAgainDoesNotDoubleRows) {
    s.click("Canvas/Scores");
    EXPECT_TRUE(exitObject()->activeSelf());
    EXPECT_EQ(cells(), 0u);
    EXPECT_TRUE(s.at("Canvas/Board/Exit/Empty")->activeSelf());
    s.survivalGameOver(8);
    s.run(0.05);
    s.click("Canvas/Scores");
    // No frame runs between the two clicks, so the second one meets the rows that the first has
    // just made.
    s.click("Canvas/Scores");
    s.run(0.05);
    EXPECT_EQ(cells(), 1u);
    EXPECT_FALSE(s.at("Canvas/Board/Exit/Empty")->activeSelf());
}

TEST_F(PanelTest, TheTenBestOfManyAreListed) {
    // Scores 10 to 140 go in, lowest first. The ten best are 140 down to 50, so the first four
    // posted drop out.
    for (int i = 1; i <= 14; ++i) {
        s.survivalGameOver(i * 10);
        s.run(0.02);
    }
    s.click("Canvas/Scores");
    s.run(0.02);
    ASSERT_EQ(cells(), 10u);
    const auto rows = s.at("Canvas/Board/Exit/Rows")->children();
    EXPECT_EQ(textAt(s, rows.front()->path() + "/Score"), "140");
    EXPECT_EQ(textAt(s, rows.back()->path() + "/Rank"), "10.");
    EXPECT_EQ(textAt(s, rows.back()->path() + "/Score"), "50");
}

TEST_F(PanelTest, WithoutAPanelShowingIsOnlyLogged) {
    s.enter("Services_Two");
    s.world->findByPath("First")->getComponent<lilyhop::Leaderboard_Google>()->OnShowLeaderBoard();
    EXPECT_EQ(s.log.count("no panel"), 1);
    EXPECT_EQ(cells(), 0u);
}

// On the shipped menu's board the columns never overprint one another, even
// for the longest scores a run can make (ten digits) on the tenth row.
TEST(ShippedBoard, LongScoresStayClearOfTheRankAndTheDate) {
    ServicesWorld s;
    s.board().setDateSource([] { return std::string("2026-12-24"); });
    s.enter("Steam_MainMenu");
    // This test signs in by itself, and the frames after it let the answer arrive before the first
    // report.
    s.board().authenticate([](bool) {});
    s.run(0.05);
    // The loop gives ten different scores, 2147483647 down to 2147483638, each ten digits long, so
    // every row is tested at full width.
    for (std::int64_t score = 2147483647; score > 2147483637; --score)
        s.board().reportScore(
            score, lilyhop::GPGSIds::leaderboard_ribbitry_world_rankings(s.session), [](bool) {});
    s.run(0.05);
    s.click("Canvas/First/Services/Scores");
    const auto rows = s.at("Canvas/Board/Exit/Rows")->children();
    ASSERT_EQ(rows.size(), 10u);
    const engine::Font font = engine::Font::load(LILYHOP_ASSET_DIR "/fonts/pixel.json");
    // The ink's left and right edges of a right-aligned text, in world units.
    auto edges = [&](engine::SceneObject& row, const char* child) {
        engine::SceneObject* o = row.findChild(child);
        auto* t = o->getComponent<engine::Text>();
        EXPECT_EQ(t->align, "right") << child;
        // The font measures in its own units; fontSize over line height scales that to world
        // units. A measured 60 at line height 10 and size 0.5 would be 3 units wide.
        const float width =
            static_cast<float>(font.measure(t->text).width) * t->fontSize / font.lineHeight();
        return std::pair{o->position().x - width, o->position().x};
    };
    // Compared as -3.6 on the left and 3.6 on the right, which takes the card as centred on x = 0.
    const float cardHalf = 3.6f;
    for (engine::SceneObject* row : rows) {
        const auto [rankLeft, rankRight] = edges(*row, "Rank");
        const auto [scoreLeft, scoreRight] = edges(*row, "Score");
        const auto [dateLeft, dateRight] = edges(*row, "Date");
        EXPECT_EQ(row->findChild("Score")->getComponent<engine::Text>()->text.size(), 10u);
        EXPECT_GT(rankLeft, -cardHalf) << row->name();
        EXPECT_LT(rankRight + 0.2f, scoreLeft) << row->name();
        EXPECT_LT(scoreRight + 0.2f, dateLeft) << row->name();
        EXPECT_LT(dateRight, cardHalf) << row->name();
    }
}

}  // namespace
