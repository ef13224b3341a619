// The online board against a fake service in this process: addresses and
// names checked, the player made once from a real random source and kept,
// best runs posted with their replay, a post kept through a stopped service
// and a restart with back-off, refusals dropped, a newer best kept while an
// older one is on its way, and the board read as world ranks or, without an
// answer, as this device's board. The back-off clock is the test's own;
// answers are waited for (settle) and then delivered as a frame would.
#include "engine/services/online_board.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/session.h"
#include "engine/services/leaderboard_completions.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/engine/services/fake_board_service.h"

namespace {

using board_test::FakeBoardService;
using engine::BoardView;
using prefs_test::LogCapture;
using prefs_test::TempFolder;

TEST(BoardAddress, OnlyAnHttpOrHttpsHostWithAPortIsTaken) {
    struct Case {
        const char* text;
        bool ok;
        bool https = false;
        const char* host = "";
        int port = 0;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", true, false, "127.0.0.1", 8080},
        {"http://board.example.org", true, false, "board.example.org", 80},
        {"https://board.example.org/", true, true, "board.example.org", 443},
        {"https://b-1.example:65535", true, true, "b-1.example", 65535},
        {"http://[::1]:9000", true, false, "[::1]", 9000},
        {"ftp://host", false},
        {"HTTP://host", false},
        {"http://", false},
        {"http://host:0", false},
        {"http://host:65536", false},
        {"http://host:80x", false},
        {"http://host:", false},
        {"http://host/path", false},
        {"http://host?q=1", false},
        {"http://user@host", false},
        {"http://host;rm -rf ~", false},
        {"http://ho st", false},
        {"http://-host", false},
        {"http://host..org", false},
        {"http://[::1", false},
        {"http://[::1]x", false},
        {" http://host", false},
        {"host:8080", false},
    };
    for (const Case& c : cases) {
        std::string problem;
        auto a = engine::parseBoardAddress(c.text, &problem);
        EXPECT_EQ(a.has_value(), c.ok) << c.text;
        if (!a) {
            EXPECT_NE(problem.find(c.text), std::string::npos) << problem;
            continue;
        }
        EXPECT_EQ(a->https, c.https) << c.text;
        EXPECT_EQ(a->host, c.host) << c.text;
        EXPECT_EQ(a->port, c.port) << c.text;
    }
}

TEST(BoardPlayerName, OneToSixteenOfLettersDigitsSpaceAndUnderscoreDashDot) {
    for (const char* ok : {"A", "Ada", "frog_42", "Mr. Hop-9", "0123456789abcdef"})
        EXPECT_TRUE(engine::isBoardPlayerName(ok)) << ok;
    for (const char* bad :
         {"", " Ada", "Ada ", "0123456789abcdefg", "Ada!", "Zoë", "a\tb", "<b>", "a/b", "a\"b"})
        EXPECT_FALSE(engine::isBoardPlayerName(bad)) << bad;
}

TEST(PostRetryDelay, DoublesFromFiveSecondsToTenMinutes) {
    const std::pair<int, double> schedule[] = {{1, 5},   {2, 10},  {3, 20},  {4, 40},
                                               {7, 320}, {8, 600}, {9, 600}, {1000, 600}};
    for (auto [failures, seconds] : schedule)
        EXPECT_EQ(engine::postRetryDelay(failures), seconds) << failures;
}

TEST(BoardAccountTest, ThePlayerIsMadeOnceFromRandomBitsAndKeptPrivately) {
    TempFolder dir;
    LogCapture log;
    std::string id, secret;
    {
        engine::BoardAccount account(dir / "online-board.json");
        EXPECT_FALSE(account.hasPlayer());
        EXPECT_FALSE(std::filesystem::exists(dir / "online-board.json"));  // not before first use
        id = account.playerId();
        secret = account.secret();
        EXPECT_EQ(account.displayName(), "FROG-" + id.substr(0, 4));
        EXPECT_EQ(account.setName("Ada"), "");
        EXPECT_NE(account.setName("Ada!"), "");
        EXPECT_EQ(account.name(), "Ada");
    }
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "online-board.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    engine::BoardAccount again(dir / "online-board.json");
    EXPECT_EQ(again.playerId(), id);
    EXPECT_EQ(again.secret(), secret);
    EXPECT_EQ(again.displayName(), "Ada");
    engine::BoardAccount other;  // another player: other random bits
    EXPECT_NE(other.playerId(), id);
    EXPECT_NE(other.secret(), secret);

    // A hand-edited file: a bad address and name are dropped, the player kept;
    // a broken file is set aside without its text (the secret) in the log.
    prefs_test::writeText(dir / "online-board.json",
                          R"({"player":")" + id + R"(","secret":")" + secret +
                              R"(","name":"<Ada>","server":"http://host/x"})");
    engine::BoardAccount edited(dir / "online-board.json");
    EXPECT_EQ(edited.playerId(), id);
    EXPECT_EQ(edited.name(), "");
    EXPECT_FALSE(edited.server());
    EXPECT_EQ(log.count("only the local board is used"), 1);
    prefs_test::writeText(dir / "online-board.json", R"({"secret":")" + secret + "\",");
    engine::BoardAccount broken(dir / "online-board.json");
    EXPECT_NE(broken.playerId(), id);
    for (const auto& line : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

constexpr const char* kReplay = "lilyhop-replay 1\nmode survival\nend 900\nfinal score 420\n";

class OnlineBoardTest : public ::testing::Test {
  protected:
    OnlineBoardTest() { open(); }
    ~OnlineBoardTest() override {
        const std::string secret = account->secret();
        close();
        for (const auto& line : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos);
    }
    // Starts the game's side, as a game start does, on the same folder.
    void open() {
        local = std::make_unique<engine::LocalBoard>(session, dir / "leaderboard.json");
        account = std::make_unique<engine::BoardAccount>(dir / "online-board.json");
        account->setServer(engine::parseBoardAddress(service.url()));
        board = std::make_unique<engine::OnlineBoard>(*local, *account, *account->server(),
                                                      dir / "board-queue.json");
        board->setClock([this] { return now; });
        board->installScreen([this](const BoardView& v) { shown.push_back(v); });
    }
    void close() {
        board.reset();
        account.reset();
        local.reset();
        engine::dropLeaderboardCompletions(session);
    }
    // Every request made so far answered and delivered on the game thread.
    void answer() {
        board->settle();
        engine::deliverLeaderboardCompletions(session, std::numeric_limits<std::uint64_t>::max());
    }
    std::size_t queued() const { return board->queue().posts().size(); }
    std::size_t runsReceived() {
        auto lock = service.lock();
        return service.runs.size();
    }

    TempFolder dir;
    LogCapture log;
    FakeBoardService service;
    double now = 1000;
    engine::Session session;  // the game's, which its boards answer in
    std::unique_ptr<engine::LocalBoard> local;
    std::unique_ptr<engine::BoardAccount> account;
    std::unique_ptr<engine::OnlineBoard> board;
    std::vector<BoardView> shown;
};

TEST_F(OnlineBoardTest, ABestRunIsPostedWithItsReplayAsThePlayer) {
    ASSERT_EQ(account->setName("Ada"), "");
    board->submitRun("survival", kReplay);
    EXPECT_EQ(queued(), 1u);  // until the service has answered
    answer();
    EXPECT_EQ(queued(), 0u);
    auto lock = service.lock();
    ASSERT_EQ(service.runs.size(), 1u);
    EXPECT_EQ(service.runs[0].body, kReplay);
    EXPECT_EQ(service.runs[0].authorization, "Bearer " + account->secret());
    EXPECT_EQ(service.runs[0].player, account->playerId());
    EXPECT_EQ(service.runs[0].name, "Ada");
    EXPECT_EQ(prefs_test::readText(dir / "board-queue.json"), "{\"posts\":[]}\n");
}

// A posted run is looked up until the service has played it: 3 s after the
// post, then 6 s, 12 s ...; a refusal is kept for its mode (the code only)
// and shown with the world board until a later run of the mode is ranked; a
// run never decided is let go after a dozen looks.
TEST_F(OnlineBoardTest, APostedRunIsLookedUpUntilTheServiceHasPlayedIt) {
    auto status = [this](const std::string& id, const std::string& body) {
        auto lock = service.lock();
        service.runStatus[id] = body;
    };
    auto looks = [this] {
        auto lock = service.lock();
        return service.runChecks.size();
    };
    auto step = [this](double seconds) {
        now += seconds;
        board->tick();
        answer();
    };
    board->submitRun("survival", kReplay);
    answer();  // 202: run1
    ASSERT_EQ(board->runsToCheck(), 1u);
    status("run1", R"({"id":"run1","status":"queued"})");
    step(2.9);
    EXPECT_EQ(looks(), 0u);
    step(0.1);
    EXPECT_EQ(looks(), 1u);
    step(5.9);
    EXPECT_EQ(looks(), 1u);
    status("run1", R"({"id":"run1","status":"refused","reason":"unknown-build: made by 0.0.1"})");
    step(0.1);
    EXPECT_EQ(looks(), 2u);
    EXPECT_EQ(board->runsToCheck(), 0u);
    EXPECT_EQ(board->lastRefusal("survival"), "unknown-build");
    EXPECT_EQ(board->lastRefusal("arcade"), "");
    EXPECT_EQ(log.count("did not rank the best survival run (unknown-build)"), 1);
    board->showLeaderboard();
    answer();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].refused, "unknown-build");

    // A reason that is no code is kept as "refused"; a later ranked run clears it.
    board->submitRun("survival", kReplay + std::string("\n"));
    answer();  // run2
    status("run2", R"({"id":"run2","status":"refused","reason":"<b>\nbad"})");
    step(3);
    EXPECT_EQ(board->lastRefusal("survival"), "refused");
    board->submitRun("survival", kReplay + std::string("\n\n"));
    answer();  // run3
    status("run3", R"({"id":"run3","status":"accepted"})");
    step(3);
    EXPECT_EQ(board->lastRefusal("survival"), "");

    // Never decided: a dozen looks, then let go.
    board->submitRun("arcade", kReplay);
    answer();  // run4
    status("run4", R"({"id":"run4","status":"queued"})");
    const std::size_t before = looks();
    for (int i = 0; i < 20; ++i) step(120);
    EXPECT_EQ(looks() - before, 12u);
    EXPECT_EQ(board->runsToCheck(), 0u);
}

// A new name reaches the board without a new best run: sent once (a post
// that carried it is enough), again after the back-off while the service is
// away, kept as taken across a restart, sent anew to another board, and not
// again in the session once refused.
TEST_F(OnlineBoardTest, ANameTheBoardLacksIsSentOnItsOwnUntilItIsTaken) {
    auto namesSent = [this] {
        auto lock = service.lock();
        std::vector<std::string> bodies;
        for (const auto& n : service.names) bodies.push_back(n.body);
        return bodies;
    };
    using Names = std::vector<std::string>;
    ASSERT_EQ(account->setName("Ada"), "");
    board->submitRun("survival", kReplay);  // the post carries the name
    answer();
    board->tick();
    answer();
    EXPECT_EQ(namesSent(), Names{});
    EXPECT_EQ(account->nameOnBoard(), "Ada");

    ASSERT_EQ(account->setName("Ada Lovelace"), "");
    service.stop();
    board->tick();
    answer();  // no answer: tried again in 5 s
    service.start();
    now += 4.9;
    board->tick();
    answer();
    EXPECT_EQ(namesSent(), Names{});
    EXPECT_EQ(account->nameOnBoard(), "Ada");
    now += 0.1;
    board->tick();
    answer();
    board->tick();
    answer();
    ASSERT_EQ(namesSent(), Names{R"({"name":"Ada Lovelace"})"});
    {
        auto lock = service.lock();
        EXPECT_EQ(service.names[0].player, account->playerId());
        EXPECT_EQ(service.names[0].authorization, "Bearer " + account->secret());
    }
    EXPECT_EQ(account->nameOnBoard(), "Ada Lovelace");

    close();
    open();  // kept: nothing to send after a restart
    board->tick();
    answer();
    EXPECT_EQ(namesSent().size(), 1u);

    {
        auto lock = service.lock();
        service.nameAnswer = 400;
    }
    ASSERT_EQ(account->setName("Grace"), "");
    for (int i = 0; i < 3; ++i) {
        now += 700;
        board->tick();
        answer();
    }
    EXPECT_EQ(namesSent().size(), 2u);  // refused once, not sent again
    EXPECT_EQ(account->nameOnBoard(), "Ada Lovelace");

    account->setServer(engine::parseBoardAddress("http://127.0.0.1:1"));
    EXPECT_EQ(account->nameOnBoard(), "");  // another board has not taken it
}

TEST_F(OnlineBoardTest, APostWaitsOutAStoppedServiceWithBackOffAndARestartOfTheGame) {
    service.stop();
    board->submitRun("survival", kReplay);
    answer();  // refused connection
    EXPECT_EQ(queued(), 1u);
    EXPECT_EQ(board->postsSent(), 1);
    // 5 s, then 10 s after the second failure.
    for (auto [later, sent] : {std::pair{4.9, 1}, {0.1, 2}, {9.9, 2}, {0.1, 3}}) {
        now += later;
        board->tick();
        EXPECT_EQ(board->postsSent(), sent) << now;
        answer();
    }
    EXPECT_EQ(queued(), 1u);
    const std::string id = account->playerId();
    close();  // the game quits with the post still waiting
    EXPECT_NE(prefs_test::readText(dir / "board-queue.json").find("final score 420"),
              std::string::npos);

    service.start();
    open();
    ASSERT_EQ(queued(), 1u);
    board->tick();  // a restarted game tries at once
    answer();
    EXPECT_EQ(queued(), 0u);
    auto lock = service.lock();
    ASSERT_EQ(service.runs.size(), 1u);
    EXPECT_EQ(service.runs[0].body, kReplay);
    EXPECT_EQ(service.runs[0].player, id);  // the same player after the restart
}

TEST_F(OnlineBoardTest, RefusalsDropThePostAndBusyOrFailingAnswersKeepIt) {
    struct Case {
        int status;
        const char* body;
        bool kept;
        double nextTry;  // seconds until the next try, when kept
    };
    const Case cases[] = {
        {400, R"({"error":"bad-name","reason":"no"})", false, 0},
        {403, R"({"error":"bad-secret"})", false, 0},
        {413, R"({"error":"too-big"})", false, 0},
        {429, R"({"error":"rate-limited","retryAfter":60})", true, 60},
        {500, "", true, 5},
        {503, "not json", true, 5},
    };
    for (const Case& c : cases) {
        {
            auto lock = service.lock();
            service.postAnswer = c.status;
            service.postBody = c.body;
        }
        const std::string mode = "m" + std::to_string(c.status);
        board->submitRun(mode, kReplay);
        answer();
        ASSERT_EQ(queued(), c.kept ? 1u : 0u) << c.status;
        if (!c.kept) {
            EXPECT_EQ(log.count("refused the best " + mode + " run"), 1) << c.status;
            continue;
        }
        const auto sent = board->postsSent();
        now += c.nextTry - 0.5;
        board->tick();
        EXPECT_EQ(board->postsSent(), sent) << c.status;
        now += 0.5;
        {
            auto lock = service.lock();
            service.postAnswer = 202;
        }
        board->tick();
        answer();
        EXPECT_EQ(board->postsSent(), sent + 1) << c.status;
        EXPECT_EQ(queued(), 0u) << c.status;
    }
}

TEST_F(OnlineBoardTest, ANewerBestQueuedWhileTheOlderIsOnItsWayIsStillPosted) {
    board->submitRun("survival", kReplay);  // on its way
    const std::string newer = "lilyhop-replay 1\nmode survival\nfinal score 900\n";
    board->submitRun("survival", newer);
    EXPECT_EQ(queued(), 1u);  // one post a mode
    answer();                 // the older one's 202 must not take the newer one
    answer();
    EXPECT_EQ(queued(), 0u);
    auto lock = service.lock();
    ASSERT_EQ(service.runs.size(), 2u);
    EXPECT_EQ(service.runs[1].body, newer);
}

TEST_F(OnlineBoardTest, TheBoardIsTheWorldsWhenTheServiceAnswersElseThisDevices) {
    {
        auto lock = service.lock();
        for (int i = 0; i < 30; ++i)
            service.ranked["survival"].push_back(
                {"p" + std::to_string(i), "Frog " + std::to_string(i), 10000 - i * 100});
        service.ranked["survival"].push_back({account->playerId(), "Me", 50});  // 31st
    }
    board->showLeaderboard();
    board->showLeaderboard();  // while one is asked: nothing more
    answer();
    ASSERT_EQ(shown.size(), 1u);
    const BoardView& world = shown[0];
    EXPECT_EQ(world.source, BoardView::Source::World);
    EXPECT_EQ(world.total, 31);
    ASSERT_EQ(world.world.size(), 10u);
    EXPECT_EQ(world.world[0].rank, 1);
    EXPECT_EQ(world.world[0].name, "Frog 0");
    EXPECT_EQ(world.world[0].score, 10000);
    EXPECT_FALSE(world.world[8].you);
    EXPECT_EQ(world.world[9].rank, 31);  // the player's own row in place of the tenth
    EXPECT_TRUE(world.world[9].you);
    {
        auto lock = service.lock();
        ASSERT_EQ(service.boardReads.size(), 1u);
        EXPECT_NE(service.boardReads[0].find("/v1/boards/survival?"), std::string::npos);
        EXPECT_NE(service.boardReads[0].find("around=" + account->playerId()), std::string::npos);
        EXPECT_NE(service.boardReads[0].find("limit=10"), std::string::npos);
    }

    // This device's board when there is no readable answer.
    local->setShownBoard("b");
    local->setDateSource([] { return std::string("2026-12-24"); });
    local->authenticate({});
    local->reportScore(77, "b", {});
    service.stop();
    board->showLeaderboard();
    answer();
    service.start();
    // A service error, a malformed board, and a well-formed one too long to take.
    const std::string huge = R"({"top":[],"pad":")" + std::string(1100 * 1024, 'x') + R"("})";
    const std::pair<int, std::string> answers[] = {
        {500, R"({"error":"x"})"}, {200, R"({"top":[{"rank":1}]})"}, {200, huge}};
    for (const auto& [status, body] : answers) {
        {
            auto lock = service.lock();
            service.boardAnswer = status;
            service.boardBody = body;
        }
        board->showLeaderboard();
        answer();
    }
    ASSERT_EQ(shown.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(shown[i].source, BoardView::Source::Device) << i;
        ASSERT_EQ(shown[i].device.size(), 1u) << i;
        EXPECT_EQ(shown[i].device[0].score, 77) << i;
    }
}

// A ranked run's replay is downloaded whole, up to the size asked for; a
// run the service does not have, a longer file and a stopped service give
// nothing; an id that is not one asks nothing.
TEST_F(OnlineBoardTest, ARankedRunsReplayIsDownloadedOrNothing) {
    const std::string bytes = "lilyhop-replay 1\n" + std::string(2 * 1024 * 1024, 'x');
    {
        auto lock = service.lock();
        service.replays["run7"] = bytes;
    }
    std::vector<std::optional<std::string>> got;
    auto keep = [&got](std::optional<std::string> r) { got.push_back(std::move(r)); };
    ASSERT_TRUE(board->fetchRun("run7", 4 * 1024 * 1024, keep));
    ASSERT_TRUE(board->fetchRun("run8", 4 * 1024 * 1024, keep));
    ASSERT_TRUE(board->fetchRun("run7", 1024 * 1024, keep));
    EXPECT_FALSE(board->fetchRun("../boards/survival", 4 * 1024 * 1024, keep));
    EXPECT_TRUE(got.empty());  // answers come in a later frame
    answer();
    service.stop();
    ASSERT_TRUE(board->fetchRun("run7", 4 * 1024 * 1024, keep));
    answer();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], bytes);
    EXPECT_EQ(got[1], std::nullopt);
    EXPECT_EQ(got[2], std::nullopt);
    EXPECT_EQ(got[3], std::nullopt);
    auto lock = service.lock();
    EXPECT_EQ(service.replayReads, (std::vector<std::string>{"run7", "run8", "run7"}));
}

TEST(ReadWorldBoard, TakesOnlyAnAnswerOfTheRightForm) {
    const std::string good =
        R"({"mode":"arcade","total":2,"top":[{"rank":1,"player":"a","name":"A","score":5,"run":"r"},)"
        R"({"rank":2,"player":"me","name":"<script>","score":3,"run":"s"}],"around":[]})";
    engine::BoardView view;
    ASSERT_TRUE(engine::readWorldBoard(good, "me", 10, view));
    ASSERT_EQ(view.world.size(), 2u);
    EXPECT_TRUE(view.world[1].you);
    EXPECT_EQ(view.world[1].name, "?");  // a name the game would refuse is not drawn
    EXPECT_EQ(view.world[0].run, "r");
    // A run id goes into a request's path: one that could change the path is dropped.
    for (const char* run :
         {R"("../boards/arcade")", R"("a/b")", R"("a?b")", R"("")", "7", R"("a b")"}) {
        const std::string odd = R"({"top":[{"rank":1,"player":"a","name":"A","score":5,"run":)" +
                                std::string(run) + "}]}";
        ASSERT_TRUE(engine::readWorldBoard(odd, "me", 10, view)) << run;
        EXPECT_EQ(view.world[0].run, "") << run;
    }
    EXPECT_TRUE(engine::isBoardRunId(std::string(64, 'a')));
    EXPECT_FALSE(engine::isBoardRunId(std::string(65, 'a')));
    const std::string twice = R"({"top":[{"rank":1,"player":"me","name":"A","score":5},)"
                              R"({"rank":2,"player":"me","name":"A","score":3}]})";
    ASSERT_TRUE(engine::readWorldBoard(twice, "me", 10, view));
    EXPECT_TRUE(view.world[0].you);
    EXPECT_FALSE(view.world[1].you);  // one row is the player's, whatever the answer says
    for (const char* bad : {"", "[]", R"({"top":{}})", R"({"top":[{"rank":"1"}]})",
                            R"({"top":[{"rank":0,"player":"a","name":"A","score":1}]})"})
        EXPECT_FALSE(engine::readWorldBoard(bad, "me", 10, view)) << bad;
}

}  // namespace
