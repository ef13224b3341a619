// Kills a writer process at random moments and checks that the file on disk
// always holds one complete table, and at least the last one the writer saw
// saved.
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

// Runs in the forked child: writes forever, reporting each finished write on `ack`.
[[noreturn]] void writeForever(const std::filesystem::path& file, int ack) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Preferences prefs(file);
    int n = lastWrite(prefs.all());
    if (::write(ack, &kReady, sizeof kReady) != sizeof kReady) ::_exit(1);
    for (int i = 0; i < 1'000'000; ++i) {
        ++n;
        prefs.setInt(counterKey(n % kCounters), n);
        if (::write(ack, &n, sizeof n) != sizeof n) break;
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

// Kills `pid` and returns the last write number it acknowledged on `ack` (0 if none).
int killAndCollect(pid_t pid, int ack) {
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
    int last = 0;
    if (bytes.size() >= sizeof last)
        std::memcpy(&last, bytes.data() + (bytes.size() / sizeof last - 1) * sizeof last,
                    sizeof last);
    return last;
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

TEST(PreferencesKill, EveryKillLeavesOneCompleteTable) {
    TempFolder dir;
    const auto file = dir / "prefs.json";
    {
        engine::PrefsTable pads;
        for (int i = 0; i < kPads; ++i) pads[padKey(i)] = i * 7;
        prefs_test::writeText(file, engine::formatPrefsText(pads));
    }
    std::mt19937 rng(20240517);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    // LILYHOP_KILL_ROUNDS=1000 for a longer soak.
    const char* roundsEnv = std::getenv("LILYHOP_KILL_ROUNDS");
    const int kRounds = roundsEnv ? std::max(1, std::atoi(roundsEnv)) : 300;
    int previous = 0;
    int progressed = 0;  // rounds in which a write landed
    int inFlight = 0;    // rounds in which the kill hit between rename and return
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            writeForever(file, fds[1]);
        }
        ::close(fds[1]);
        const bool ready = waitUntilReady(fds[0]);
        // Every other round first waits for one acknowledged write, so a busy
        // machine (sanitizers, parallel tests) cannot make every kill land
        // before the writer's first write.
        int early = 0;
        if (ready && round % 2 == 0) {
            std::size_t got = 0;
            while (got < sizeof early) {
                ssize_t r = ::read(fds[0], reinterpret_cast<char*>(&early) + got, sizeof early - got);
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) break;
                got += static_cast<std::size_t>(r);
            }
        }
        if (ready) ::usleep(static_cast<useconds_t>(delayUs(rng)));
        const int acked = std::max(early, killAndCollect(pid, fds[0]));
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
            ASSERT_EQ(name.find(".tmp-"), std::string::npos) << name << " left after the next start";
        // Durable before setInt returns: nothing acknowledged may be missing;
        // at most the one write in flight at the kill may have landed too.
        ASSERT_GE(n, std::max(acked, previous));
        ASSERT_LE(n, std::max(acked, previous) + 1);
        progressed += n > previous;
        inFlight += n == std::max(acked, previous) + 1;
        previous = n;
    }
    // Guards against a vacuous run (writer always killed before its first write).
    EXPECT_GT(progressed, kRounds / 10) << "the writer rarely got to write before the kill";
    RecordProperty("writes", previous);
    RecordProperty("rounds_with_progress", progressed);
    RecordProperty("rounds_killed_in_flight", inFlight);
}

}  // namespace
