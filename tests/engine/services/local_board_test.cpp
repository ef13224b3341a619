// The local board: sign-in both ways, reports kept per board with dates and
// ranked to the top 10, answers in a later frame, the file beside the
// preferences written durably and an unusable one kept aside.
#include "engine/services/local_board.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/services/leaderboard_completions.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

using engine::BoardEntry;
using engine::LocalBoard;
using prefs_test::LogCapture;
using prefs_test::TempFolder;

// Answers recorded as they arrive, with the frame they arrived in.
struct Answers {
    // The flag is the answer's success and the number is the frame count when it arrived, so a
    // test can compare it with the frame of the request.
    std::vector<std::pair<bool, std::uint64_t>> got;
    // The callback keeps a pointer to this object and a reference to the world, so both must still
    // exist whenever a pending answer is delivered.
    engine::LeaderboardCallback callback(engine::World& world) {
        return [this, &world](bool ok) { got.emplace_back(ok, world.frameCount()); };
    }
};

// Signs in from its first update, as game components ask.
struct Asker : engine::Component {
    static constexpr const char* kTypeName = "Asker";
    LocalBoard* board = nullptr;
    Answers* answers = nullptr;
    bool asked = false;
    std::uint64_t frame = 0;
    void update(float) override {
        // One request per object: update runs again in later frames, and a second sign-in would
        // add an answer the test doesn't expect.
        if (asked) return;
        asked = true;
        // Noted inside the update itself, so it is the frame that is running when the request is
        // made.
        frame = world().frameCount();
        board->authenticate(answers->callback(world()));
    }
};

class LocalBoardTest : public ::testing::Test {
  protected:
    LocalBoardTest() { engine::dropLeaderboardCompletions(world.session()); }
    // The destructor body runs before the members are destroyed, so callbacks still waiting are
    // dropped while the `answers` and `world` they refer to exist.
    ~LocalBoardTest() override { engine::dropLeaderboardCompletions(world.session()); }

    // Signing in takes effect within the call; only the answer waits for a frame, so no frame is
    // run here. A failed ASSERT returns from this helper alone, and the calling test carries on.
    static void signIn(LocalBoard& board) {
        board.authenticate(nullptr);
        ASSERT_TRUE(board.isAuthenticated());
    }

    engine::World world;
    // Declared after `world`, which it refers to, so it is destroyed first. Swapping the two would
    // leave it with a dead reference.
    engine::LeaderboardWorldScope answersIn{world};
    Answers answers;
};

TEST_F(LocalBoardTest, AnswersComeInTheNextFrameNeverInsideTheCall) {
    LocalBoard board(world.session());
    world.frame(0.01f);
    board.authenticate(answers.callback(world));
    // Accepted although the sign-in's own answer hasn't been delivered yet: the second answer
    // below is also true.
    board.reportScore(5, "b", answers.callback(world));
    EXPECT_TRUE(answers.got.empty());
    // No frame runs between the calls and this line, so both answers are due at exactly this count
    // plus one.
    const auto asked = world.frameCount();
    world.frame(0.01f);
    ASSERT_EQ(answers.got.size(), 2u);
    EXPECT_EQ(answers.got[0], std::make_pair(true, asked + 1));
    EXPECT_EQ(answers.got[1], std::make_pair(true, asked + 1));
}

TEST_F(LocalBoardTest, RequestsMadeDuringAFrameAnswerInTheFrameAfterEvenWhilePaused) {
    LocalBoard board(world.session());
    // A time scale of zero pauses the game, yet the component must still be updated to ask, and
    // the answer must still arrive.
    world.setTimeScale(0);
    auto* asker = world.createObject("Asker")->addComponent<Asker>();
    asker->board = &board;
    asker->answers = &answers;
    // The request is made in the middle of this frame. An answer delivered at the end of the same
    // frame would break the rule, hence the check that nothing has arrived.
    world.frame(0.01f);
    EXPECT_TRUE(asker->asked);
    EXPECT_TRUE(answers.got.empty());
    world.frame(0.01f);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0].second, asker->frame + 1);
}

TEST_F(LocalBoardTest, FailingSignInAndReportsWhileSignedOutAreRefused) {
    LocalBoard board(world.session());
    board.setSignInFails(true);
    board.authenticate(answers.callback(world));
    // The failed sign-in leaves the board signed out, so this report is answered false and, as
    // checked below, neither counted nor kept.
    board.reportScore(40, "b", answers.callback(world));
    world.frame(0.01f);
    EXPECT_FALSE(board.isAuthenticated());
    ASSERT_EQ(answers.got.size(), 2u);
    EXPECT_FALSE(answers.got[0].first);
    EXPECT_FALSE(answers.got[1].first);
    EXPECT_EQ(board.reportCount("b"), 0);
    EXPECT_TRUE(board.top("b").empty());
}

TEST_F(LocalBoardTest, KeepsTheTopTenPerBoardHighestFirstWithDates) {
    LocalBoard board(world.session());
    std::string today = "2026-12-24";
    // The lambda reads `today` by reference, so assigning to it later changes the date of the
    // reports that follow.
    board.setDateSource([&] { return today; });
    signIn(board);
    // Eleven scores for ten places: 5 drops out and 10 is left as the lowest kept. The second 50,
    // reported below, then pushes out that 10, leaving 20 in tenth place.
    for (int s : {30, 10, 50, 20, 40, 60, 70, 5, 80, 90, 100})
        board.reportScore(s, "world", nullptr);
    today = "2026-12-25";
    board.reportScore(50, "world", nullptr);  // equal to a kept score: ranks below it
    board.reportScore(1, "world", nullptr);   // below the tenth: counted, not kept
    board.reportScore(-3, "other", nullptr);
    const auto top = board.top("world");
    ASSERT_EQ(top.size(), engine::kLocalBoardKept);
    std::vector<std::int64_t> scores;
    for (const auto& e : top) scores.push_back(e.score);
    EXPECT_EQ(scores, (std::vector<std::int64_t>{100, 90, 80, 70, 60, 50, 50, 40, 30, 20}));
    // Both entries score 50, so only the dates show which came first: the earlier report holds the
    // higher rank.
    EXPECT_EQ(top[5].date, "2026-12-24");
    EXPECT_EQ(top[6].date, "2026-12-25");
    // Eleven from the loop, then 50 and 1. The count covers reports that never reached the top
    // ten.
    EXPECT_EQ(board.reportCount("world"), 13);
    EXPECT_EQ(board.top("other"), (std::vector<BoardEntry>{{-3, "2026-12-25"}}));
    EXPECT_TRUE(board.top("nobody").empty());
}

TEST_F(LocalBoardTest, WideScoresKeepAllSixtyFourBits) {
    TempFolder dir;
    {
        LocalBoard board(world.session(), dir / "leaderboard.json");
        signIn(board);
        // The extremes reveal any detour through a double, which is exact only up to 2^53 and
        // would round INT64_MAX up to 2^63.
        board.reportScore(INT64_MAX, "b", nullptr);
        board.reportScore(INT64_MIN, "b", nullptr);
    }
    // The first board is gone by now, so these scores can only come from the file.
    LocalBoard again(world.session(), dir / "leaderboard.json");
    const auto top = again.top("b");
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].score, INT64_MAX);
    EXPECT_EQ(top[1].score, INT64_MIN);
}

TEST_F(LocalBoardTest, FileLivesBesideThePreferencesAndSurvivesARestart) {
    TempFolder dir;
    const auto file = LocalBoard::fileBeside(dir / "lilyhop" / "prefs.json");
    EXPECT_EQ(file, dir / "lilyhop" / "leaderboard.json");
    {
        // The test never creates the lilyhop folder, so the save has to work when the parent
        // folder is missing.
        LocalBoard board(world.session(), file);
        board.setDateSource([] { return std::string("2026-12-24"); });
        signIn(board);
        board.reportScore(120, "world", nullptr);
        board.reportScore(80, "world", nullptr);
        // No frame has run since the reports: the save happens within reportScore, not at delivery
        // of its answer.
        EXPECT_FALSE(board.hasUnsavedChanges());
    }
    // Compares the whole text, so a change of indentation, member order (date before score) or the
    // final newline fails here.
    EXPECT_EQ(
        prefs_test::readText(file),
        "{\n  \"boards\": {\n    \"world\": {\n      \"reports\": 2,\n      \"top\": [\n"
        "        {\n          \"date\": \"2026-12-24\",\n          \"score\": 120\n        },\n"
        "        {\n          \"date\": \"2026-12-24\",\n          \"score\": 80\n        }\n"
        "      ]\n    }\n  }\n}\n");
    LocalBoard again(world.session(), file);
    EXPECT_FALSE(again.isAuthenticated());  // sign-in is per run
    EXPECT_EQ(again.reportCount("world"), 2);
    EXPECT_EQ(again.top("world").front().score, 120);
}

TEST_F(LocalBoardTest, UnusableFileIsKeptAsideAndAFreshBoardStarts) {
    // Each text breaks one rule: complete JSON, the expected member, the date form, highest score
    // first, no more kept entries than reports, and scores within a signed 64-bit range. The last
    // case uses 2^64 - 1, which would turn into -1 if it were wrapped instead of refused.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "{\"boards\": "},
        {"wrong member", "{\"scores\": {}}"},
        {"bad date",
         "{\"boards\": {\"b\": {\"reports\": 1, \"top\": [{\"score\": 1, \"date\": "
         "\"24/12/2026\"}]}}}"},
        {"out of order",
         "{\"boards\": {\"b\": {\"reports\": 2, \"top\": [{\"score\": 1, \"date\": \"2026-12-24\"},"
         " {\"score\": 9, \"date\": \"2026-12-24\"}]}}}"},
        {"more kept than reported",
         "{\"boards\": {\"b\": {\"reports\": 0, \"top\": [{\"score\": 1, \"date\": "
         "\"2026-12-24\"}]}}}"},
        {"score beyond 64 bits",
         "{\"boards\": {\"b\": {\"reports\": 1, \"top\": [{\"score\": 18446744073709551615, "
         "\"date\": \"2026-12-24\"}]}}}"},
    };
    for (const auto& [label, text] : cases) {
        SCOPED_TRACE(label);
        TempFolder dir;
        const auto file = dir / "leaderboard.json";
        prefs_test::writeText(file, text);
        // Must exist before the board, because the file is read and the warning logged during
        // construction.
        LogCapture log;
        LocalBoard board(world.session(), file);
        EXPECT_TRUE(board.boards().empty());
        ASSERT_EQ(log.count("is unusable"), 1);
        const auto names = dir.entries();
        // A single entry means the bad file was moved, not copied, and that no new file is written
        // before the first report.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("leaderboard.json.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(prefs_test::readText(dir / names[0]), text);  // nothing of it is lost
        signIn(board);
        board.reportScore(7, "b", nullptr);
        // A second board reads the file back, which shows that saving works again at the original
        // path.
        EXPECT_EQ(LocalBoard(world.session(), file).reportCount("b"), 1);
    }
}

TEST_F(LocalBoardTest, AFailedWriteAnswersFalseAndKeepsTheScoreForTheNextWrite) {
    TempFolder dir;
    const auto folder = dir / "data";
    LocalBoard board(world.session(), folder / "leaderboard.json");
    signIn(board);
    // Placed after the board is constructed, so the start is normal and only the saves fail: no
    // folder can be made where a regular file stands.
    prefs_test::writeText(folder, "a file where the folder should be");  // fails even for root
    LogCapture log;
    board.reportScore(11, "b", answers.callback(world));
    board.reportScore(12, "b", answers.callback(world));
    EXPECT_TRUE(board.hasUnsavedChanges());
    EXPECT_EQ(log.count("cannot save the leaderboard"), 1);  // once per run of failures
    std::filesystem::remove(folder);
    // This one successful write must also carry 11 and 12, so the board read back from disk below
    // counts three reports.
    board.reportScore(13, "b", answers.callback(world));
    world.frame(0.01f);
    ASSERT_EQ(answers.got.size(), 3u);
    EXPECT_FALSE(answers.got[0].first);
    EXPECT_FALSE(answers.got[1].first);
    EXPECT_TRUE(answers.got[2].first);
    EXPECT_EQ(LocalBoard(world.session(), folder / "leaderboard.json").reportCount("b"), 3);
}

// The board file gets the preferences' care: a link is written through (a
// report answered true is on disk), killed writers' temporary files are swept
// at start, and a folder or pipe at the path keeps the board in memory.
TEST_F(LocalBoardTest, LinksAreWrittenThroughLeftoversSweptAndOddPathsLeftAlone) {
    TempFolder dir;
    // Only the parent folder is created, so the link dangles at first and the first save has to
    // create its target.
    const auto real = dir / "kept" / "board.json";
    std::filesystem::create_directories(real.parent_path());
    const auto link = dir / "leaderboard.json";
    std::filesystem::create_symlink(real, link);
    // Lies beside the link's target, not beside the link, so the sweep finds it only if the path
    // is resolved first.
    prefs_test::writeText(dir / "kept" / "board.json.tmp-Ab12Cd", "{\"boards\": {");
    {
        LocalBoard board(world.session(), link);
        EXPECT_FALSE(std::filesystem::exists(dir / "kept" / "board.json.tmp-Ab12Cd"));
        signIn(board);
        board.reportScore(77, "b", answers.callback(world));
        world.frame(0.01f);
        ASSERT_EQ(answers.got.size(), 1u);
        EXPECT_TRUE(answers.got[0].first);
    }
    // Renaming a temporary file onto the link's own path would have replaced the link with a
    // regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(LocalBoard(world.session(), real).reportCount("b"), 1);

    for (const char* kind : {"folder", "pipe"}) {
        SCOPED_TRACE(kind);
        TempFolder odd;
        const auto path = odd / "leaderboard.json";
        if (std::string(kind) == "folder")
            std::filesystem::create_directory(path);
        else
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        LogCapture log;
        // Opening a pipe for plain reading blocks until a writer appears, so a constructor that
        // did so would hang the test here.
        LocalBoard board(world.session(), path);
        EXPECT_EQ(log.count("kept in memory"), 1);
        signIn(board);
        board.reportScore(5, "b", nullptr);
        EXPECT_EQ(board.reportCount("b"), 1);
        // Neither a temporary file nor a set-aside copy may appear: the odd path stays as the only
        // entry.
        EXPECT_EQ(odd.entries(), std::vector<std::string>{"leaderboard.json"});
    }
}

TEST_F(LocalBoardTest, ShowHandsTheShownBoardToTheNewestScreen) {
    LocalBoard board(world.session());
    board.setShownBoard("world");
    signIn(board);
    board.reportScore(9, "world", nullptr);
    // A higher score on a board that isn't shown. If the wrong board were handed over, the screen
    // would report 99 instead of 9.
    board.reportScore(99, "elsewhere", nullptr);
    LogCapture log;
    board.showLeaderboard();  // no screen yet: only logged
    EXPECT_EQ(log.count("no panel"), 1);

    std::vector<std::string> shown;
    const int first =
        board.installScreen([&](const std::string& id, const std::vector<BoardEntry>& top) {
            shown.push_back("first " + id + " " + std::to_string(top.size()));
        });
    const int second =
        board.installScreen([&](const std::string& id, const std::vector<BoardEntry>& top) {
            shown.push_back("second " + id + " " + std::to_string(top.at(0).score));
        });
    board.showLeaderboard();
    // Removing the newest screen hands the role back to the one installed before it, which then
    // receives the single entry of "world".
    board.removeScreen(second);
    board.showLeaderboard();
    board.removeScreen(first);
    EXPECT_EQ(shown, (std::vector<std::string>{"second world 9", "first world 1"}));
}

TEST_F(LocalBoardTest, ActivationMakesTheBoardTheSocialPlatformUntilItGoes) {
    {
        LocalBoard board(world.session());
        engine::setLeaderboardClient(world.session(), &board);
        EXPECT_EQ(&engine::leaderboardClient(world.session()), &board);
        // Being the session's client is not enough; the board becomes the social platform only
        // through activate().
        EXPECT_EQ(engine::socialPlatform(world.session()), nullptr);
        board.initialize(board.buildConfiguration());
        board.activate();
        EXPECT_EQ(engine::socialPlatform(world.session()), &board);
        engine::setLeaderboardClient(world.session(),
                                     nullptr);  // another client ends the activation
        EXPECT_EQ(engine::socialPlatform(world.session()), nullptr);
        // Activated again just before the scope ends, so the check after it concerns what the
        // destructor leaves behind.
        board.activate();
    }
    EXPECT_EQ(engine::socialPlatform(world.session()),
              nullptr);  // a destroyed board is never left active
}

}  // namespace
