// Kills a writer process at random moments and checks that the file on disk
// always holds one complete table, and at least the last one the writer saw
// saved: every write for an Immediate table, every flushed write for one
// with a background writer thread.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/prefs/preferences.h"
#include "prefs_test_support.h"

namespace {

using engine::Preferences;
using prefs_test::LogCapture;
using prefs_test::TempFolder;

constexpr int kCounters = 10;  // write n stores n under "count<n % 10>"
constexpr int kPads = 200;     // fixed keys that make each file a few kB

// Sent on the ack pipe once the child has loaded the file and starts writing.
constexpr int kReady = -1;
// A background child flushes after every kFlushEvery writes and then sends
// flushMark(n): write n and all before it are on disk.
constexpr int kFlushEvery = 8;
int flushMark(int n) {
    return -(n + 1);
}

std::string counterKey(int i) {
    return "count" + std::to_string(i);
}
std::string padKey(int i) {
    return "pad" + std::to_string(1000 + i);
}

// The number of the last write that produced this table (0 if none).
int lastWrite(const std::map<std::string, int>& table) {
    int n = 0;
    for (int i = 0; i < kCounters; ++i) {
        auto it = table.find(counterKey(i));
        if (it != table.end()) n = std::max(n, it->second);
    }
    return n;
}

// Runs in the forked child: writes forever, reporting each finished setInt
// (and, with a writer thread, each finished flush) on `ack`.
[[noreturn]] void writeForever(const std::filesystem::path& file, int ack, engine::WriteMode mode) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Preferences prefs(file, mode);
    int n = lastWrite(prefs.all());
    if (::write(ack, &kReady, sizeof kReady) != sizeof kReady) ::_exit(1);
    for (int i = 0; i < 1'000'000; ++i) {
        ++n;
        prefs.setInt(counterKey(n % kCounters), n);
        if (::write(ack, &n, sizeof n) != sizeof n) break;
        if (mode == engine::WriteMode::Background) {
            ::usleep(100);  // a score that rises quickly, not a tight loop
            if (n % kFlushEvery == 0) {
                prefs.flush();
                const int mark = flushMark(n);
                if (::write(ack, &mark, sizeof mark) != sizeof mark) break;
            }
        }
    }
    ::_exit(0);
}

// Waits for the child's ready mark so the kill delay counts from its first write.
bool waitUntilReady(int ack) {
    int mark = 0;
    std::size_t got = 0;
    while (got < sizeof mark) {
        ssize_t n = ::read(ack, reinterpret_cast<char*>(&mark) + got, sizeof mark - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return mark == kReady;
}

struct Acked {
    int issued = 0;   // last setInt that returned
    int flushed = 0;  // last write known to be on disk (Background)
};

// Kills `pid` and returns what it acknowledged on `ack` (0 if nothing).
Acked killAndCollect(pid_t pid, int ack) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ack, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    Acked acked;
    for (std::size_t at = 0; at + sizeof(int) <= bytes.size(); at += sizeof(int)) {
        int v = 0;
        std::memcpy(&v, bytes.data() + at, sizeof v);
        if (v > 0)
            acked.issued = v;
        else if (v < kReady)
            acked.flushed = -v - 1;
    }
    return acked;
}

// Empty if `table` is exactly the table after write `n`, else what is off.
std::string checkTable(const std::map<std::string, int>& table, int n) {
    std::map<std::string, int> expected;
    for (int i = 0; i < kPads; ++i) expected[padKey(i)] = i * 7;
    for (int m = std::max(1, n - kCounters + 1); m <= n; ++m)
        expected[counterKey(m % kCounters)] = m;
    if (table == expected) return {};
    std::string diff;
    for (const auto& [k, v] : expected)
        if (!table.count(k) || table.at(k) != v) diff += " " + k + " want " + std::to_string(v);
    for (const auto& [k, v] : table)
        if (!expected.count(k)) diff += " extra " + k;
    return "table is not the one after write " + std::to_string(n) + ":" + diff;
}

class PreferencesKill : public testing::TestWithParam<engine::WriteMode> {};

TEST_P(PreferencesKill, EveryKillLeavesOneCompleteTable) {
    const engine::WriteMode mode = GetParam();
    const bool background = mode == engine::WriteMode::Background;
    TempFolder dir;
    const auto file = dir / "prefs.json";
    {
        engine::PrefsTable pads;
        for (int i = 0; i < kPads; ++i) pads[padKey(i)] = i * 7;
        prefs_test::writeText(file, engine::formatPrefsText(pads));
    }
    std::mt19937 rng(20240517);
    // A background writer gathers changes for 20 ms before writing: kill later.
    std::uniform_int_distribution<int> delayUs(0, background ? 30000 : 3000);
    // LILYHOP_KILL_ROUNDS=1000 for a longer soak.
    const char* roundsEnv = std::getenv("LILYHOP_KILL_ROUNDS");
    const int kRounds = roundsEnv ? std::max(1, std::atoi(roundsEnv)) : 300;
    int previous = 0;
    int progressed = 0;     // rounds in which a write landed
    int inFlight = 0;       // rounds in which the kill hit between rename and return
    int flushedRounds = 0;  // rounds with at least one finished flush
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            writeForever(file, fds[1], mode);
        }
        ::close(fds[1]);
        const bool ready = waitUntilReady(fds[0]);
        // Every other round first waits for one acknowledged write (for a
        // background writer: one finished flush), so a busy machine
        // (sanitizers, parallel tests) cannot make every kill land before the
        // writer's first write.
        Acked early;
        while (ready && round % 2 == 0) {
            int v = 0;
            std::size_t got = 0;
            while (got < sizeof v) {
                ssize_t r = ::read(fds[0], reinterpret_cast<char*>(&v) + got, sizeof v - got);
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) break;
                got += static_cast<std::size_t>(r);
            }
            if (got < sizeof v) break;
            if (v > 0) early.issued = v;
            if (v < kReady) early.flushed = -v - 1;
            if (background ? early.flushed > 0 : early.issued > 0) break;
        }
        if (ready) ::usleep(static_cast<useconds_t>(delayUs(rng)));
        Acked got = killAndCollect(pid, fds[0]);
        got.issued = std::max(got.issued, early.issued);
        got.flushed = std::max(got.flushed, early.flushed);
        const int acked = got.issued;
        ::close(fds[0]);
        ASSERT_TRUE(ready) << "the writer did not start";

        LogCapture log;
        Preferences loaded(file);
        const auto table = loaded.all();
        const int n = lastWrite(table);
        ASSERT_TRUE(log.lines().empty()) << log.lines()[0];
        ASSERT_EQ(checkTable(table, n), "");
        // Loading removed whatever temporary file the kill left behind.
        for (const auto& name : dir.entries())
            ASSERT_EQ(name.find(".tmp-"), std::string::npos)
                << name << " left after the next start";
        // Immediate: durable before setInt returns, so nothing acknowledged
        // may be missing. Background: nothing flushed may be missing. Either
        // way at most the one write in flight at the kill may have landed too.
        ASSERT_GE(n, std::max(background ? got.flushed : acked, previous));
        ASSERT_LE(n, std::max(acked, previous) + 1);
        flushedRounds += got.flushed > 0;
        progressed += n > previous;
        inFlight += n == std::max(acked, previous) + 1;
        previous = n;
    }
    // Guards against a vacuous run (writer always killed before its first write).
    EXPECT_GT(progressed, kRounds / 10) << "the writer rarely got to write before the kill";
    RecordProperty("writes", previous);
    RecordProperty("rounds_with_progress", progressed);
    RecordProperty("rounds_killed_in_flight", inFlight);
    RecordProperty("rounds_with_a_flush", flushedRounds);
    if (background) {
        EXPECT_GT(flushedRounds, 0) << "no flush ever finished before a kill";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PreferencesKill,
                         testing::Values(engine::WriteMode::Immediate,
                                         engine::WriteMode::Background),
                         [](const auto& mode) {
                             return mode.param == engine::WriteMode::Immediate ? "Immediate"
                                                                               : "BackgroundWriter";
                         });

}  // namespace
