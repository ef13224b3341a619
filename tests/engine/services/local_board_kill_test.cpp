// Kills a process that posts reports in a loop at random moments, then reads
// its board: the file is never corrupt, and at most the report in flight at
// the kill is missing from what the writer saw answered.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include "engine/core/session.h"
#include "engine/services/local_board.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

using engine::LocalBoard;

constexpr const char* kBoard = "world";
constexpr int kReady = -1;

// In the child: report 1, 2, 3 ... (each score is its report number), sending
// each number on `ack` once reportScore has returned.
[[noreturn]] void reportForever(const std::filesystem::path& file, int ack) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Session session;
    LocalBoard board(session, file);
    board.authenticate(nullptr);
    auto n = static_cast<int>(board.reportCount(kBoard));
    if (::write(ack, &kReady, sizeof kReady) != sizeof kReady) ::_exit(1);
    for (int i = 0; i < 1'000'000; ++i) {
        ++n;
        board.reportScore(n, kBoard, nullptr);
        if (::write(ack, &n, sizeof n) != sizeof n) break;
    }
    ::_exit(0);
}

// Reads ints from `fd` until it closes; returns the last one (0 if none) and
// whether the ready mark came first.
std::pair<int, bool> drain(int fd) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    int first = 0, last = 0;
    const std::size_t count = bytes.size() / sizeof(int);
    if (count == 0) return {0, false};
    std::memcpy(&first, bytes.data(), sizeof first);
    std::memcpy(&last, bytes.data() + (count - 1) * sizeof last, sizeof last);
    return {last == kReady ? 0 : last, first == kReady};
}

TEST(LocalBoardKill, NeverCorruptAndNothingAnsweredIsLost) {
    prefs_test::TempFolder dir;
    const auto file = dir / "leaderboard.json";
    std::mt19937 rng(1224);
    std::uniform_int_distribution<int> delayUs(200, 4000);
    constexpr int kRounds = 120;
    int previous = 0, progressed = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            reportForever(file, fds[1]);
        }
        ::close(fds[1]);
        // Wait for the ready mark, so the delay counts from the first report.
        int mark = 0;
        ASSERT_EQ(::read(fds[0], &mark, sizeof mark), static_cast<ssize_t>(sizeof mark));
        ASSERT_EQ(mark, kReady);
        ::usleep(static_cast<useconds_t>(delayUs(rng)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const int acked = std::max(previous, drain(fds[0]).first);
        ::close(fds[0]);

        prefs_test::LogCapture log;
        engine::Session session;
        LocalBoard board(session, file);
        ASSERT_TRUE(log.lines().empty()) << log.lines()[0];
        const auto n = static_cast<int>(board.reportCount(kBoard));
        ASSERT_GE(n, acked);
        ASSERT_LE(n, acked + 1);
        // The kept scores are exactly the last ten report numbers.
        const auto top = board.top(kBoard);
        ASSERT_EQ(top.size(), static_cast<std::size_t>(std::min(n, 10)));
        for (std::size_t i = 0; i < top.size(); ++i)
            ASSERT_EQ(top[i].score, n - static_cast<int>(i));
        progressed += n > previous;
        previous = n;
    }
    EXPECT_GT(progressed, kRounds / 10) << "the writer rarely got to report before the kill";
    RecordProperty("reports", previous);
}

}  // namespace
