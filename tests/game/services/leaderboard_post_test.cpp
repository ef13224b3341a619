// Sign-in on the splash instance and posting survival scores: who posts,
// to which board, what a signed-out player posts, and what the log shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "../game_input_maps.h"
#include "game/arcade/shared_state.h"
#include "services_kit.h"

namespace {

using lilyhop::Leaderboard_Google;
using services_test::ServicesWorld;

int emptyLines(const prefs_test::LogCapture& log) {
    return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), ""));
}

TEST(LeaderboardPost, SplashInstanceSignsInAndTheAnswerIsLoggedNextFrame) {
    ServicesWorld s;
    s.world->loadSceneNow("Services_Menu");
    s.world->frame(services_test::kDt);  // start: sign-in asked
    EXPECT_EQ(s.log.count("Login"), 0);
    EXPECT_TRUE(s.board().isAuthenticated());
    s.world->frame(services_test::kDt);
    EXPECT_EQ(s.log.count("Login Sucess"), 1);
    EXPECT_EQ(s.log.count("Login failed"), 0);
    s.run(1);
    EXPECT_EQ(s.log.count("Login"), 1);  // once per start of the scene, no retry
}

TEST(LeaderboardPost, WithSignInFailedAGameOverPostsNothingAndClearsTheRequest) {
    ServicesWorld s(/*signInFails=*/true);
    s.enter("Services_Menu");
    s.run(0.1);
    EXPECT_EQ(s.log.count("Login failed"), 1);
    s.survivalGameOver(50);
    s.run(0.5);
    EXPECT_FALSE(s.posting().postScore);
    EXPECT_EQ(s.board().reportCount(s.posting().thisLeaderBoard), 0);
    EXPECT_EQ(emptyLines(s.log), 0);  // no report, so no report line
}

TEST(LeaderboardPost, TwoGamesOverPostTwoReportsEachWithItsOwnScore) {
    ServicesWorld s;
    s.enter("Services_Menu");
    s.survivalGameOver(120);
    s.world->frame(services_test::kDt);
    EXPECT_FALSE(s.posting().postScore);
    EXPECT_EQ(emptyLines(s.log), 0);  // answered in a later frame
    s.run(2);                         // the next run
    s.survivalGameOver(45);
    s.run(0.1);
    const std::string world = s.board().shownBoard();
    EXPECT_FALSE(world.empty());
    EXPECT_EQ(s.posting().thisLeaderBoard, world);
    EXPECT_EQ(s.board().reportCount(world), 2);
    const auto top = s.board().top(world);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].score, 120);
    EXPECT_EQ(top[1].score, 45);
    EXPECT_EQ(emptyLines(s.log), 2);
}

TEST(LeaderboardPost, PostsGoToTheBoardOfTheInstanceStartedLast) {
    ServicesWorld s;
    s.enter("Services_Menu");  // signs in
    s.enter("Services_Two");
    EXPECT_EQ(s.posting().thisLeaderBoard, "second_board");
    s.survivalGameOver(7);
    s.run(0.1);
    EXPECT_EQ(s.board().reportCount("second_board"), 1);  // one post, not one per instance
    EXPECT_EQ(s.board().reportCount("first_board"), 0);
}

TEST(LeaderboardPost, ARequestWhereNoInstanceRunsIsServedByTheNextSceneWithOne) {
    ServicesWorld s;
    s.enter("Services_Menu");
    s.enter("Services_Quiet");
    s.survivalGameOver(10);
    s.run(1);
    EXPECT_TRUE(s.posting().postScore);                     // waits
    lilyhop::postedSurvivalScore(s.world->session()) = 33;  // the score current when it is served
    s.enter("Services_Two");
    s.run(0.1);
    EXPECT_FALSE(s.posting().postScore);
    EXPECT_EQ(s.board().top("second_board").at(0).score, 33);
}

TEST(LeaderboardPost, TheAnswerOfAReportStillArrivesAfterItsSceneIsGone) {
    ServicesWorld s;
    s.enter("Services_Menu");
    s.survivalGameOver(5);
    s.world->frame(services_test::kDt);  // posted in this frame
    s.world->requestSceneLoad("Services_Quiet");
    s.world->frame(services_test::kDt);  // answered; the scene goes at the end of the frame
    s.run(0.1);
    EXPECT_EQ(emptyLines(s.log), 1);
}

TEST(LeaderboardPost, SignedOutRunsStartedPastTheSplashPostNothing) {
    ServicesWorld s;
    s.enter("Services_Two");  // no splash instance in this run: nobody signed in
    s.survivalGameOver(99);
    s.run(0.1);
    EXPECT_FALSE(s.posting().postScore);
    EXPECT_EQ(s.board().reportCount("second_board"), 0);
}

TEST(LeaderboardPost, AnArcadeGameOverPostsNothing) {
    ServicesWorld s;
    s.enter("Services_Menu");  // signed in
    s.enter("Arcade_Stage1");
    s.world->createObject("Leaderboard")->addComponent<Leaderboard_Google>();
    // Hop straight up, twice a second, until the lives run out.
    for (int i = 0; i < 140 && s.world->session().record<lilyhop::AppManagerRecord>().lfeCount > 0;
         ++i) {
        s.world->session().record<lilyhop::CtrlButtonsRecord>().Up = true;
        s.run(0.5);
    }
    ASSERT_EQ(s.world->session().record<lilyhop::AppManagerRecord>().lfeCount, 0)
        << "the frog never ran out of lives";
    s.run(3);
    EXPECT_FALSE(s.posting().postScore);
    for (const auto& [id, record] : s.board().boards()) EXPECT_EQ(record.reports, 0) << id;
    EXPECT_EQ(emptyLines(s.log), 0);
}

}  // namespace
