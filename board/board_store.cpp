/*
 * Keeps runs, players and leaderboards in Redis. An uploaded run is saved as a hash and announced
 * on a stream in one transaction; a worker takes it from the stream with nextJob, reads its replay
 * and hands the verdict to finish, which refuses or ranks it. A board is a sorted set for the
 * order plus a hash of each player's best entry, and the two must change together. Unacknowledged
 * stream entries can be delivered again, so finish checks that a run is still queued before
 * ranking it.
 */
#include "board/board_store.h"

#include <algorithm>
#include <stdexcept>

#include "board/player_rules.h"

namespace board {
namespace {

using Clock = std::chrono::system_clock;

std::string runKey(const std::string& id) {
    return "run:{" + id + "}";
}
std::string playerKey(const std::string& id) {
    return "player:{" + id + "}";
}
// For example lb:{arcade}:all, with its hash of best entries at lb:{arcade}:all:best. The braces
// are Redis Cluster's hash tag, so the keys of one mode share a slot.
std::string boardKey(const std::string& mode, const std::string& period) {
    return "lb:{" + mode + "}:" + period;
}
std::string bestKey(const std::string& mode, const std::string& period) {
    return boardKey(mode, period) + ":best";
}

// 35 days, or 3,024,000 seconds, counted from the last change to a week's board.
constexpr int kWeekKeptSeconds = 35 * 24 * 3600;

// Turns error replies into exceptions. A nil reply passes, so callers for whom nil matters test
// for it themselves.
void check(const Reply& r, const char* what) {
    if (r.isError()) throw std::runtime_error(std::string("redis ") + what + ": " + r.error());
}

// "score<TAB>member<TAB>run" of a best entry.
struct Best {
    long long score = 0;
    std::string member, run;
};
// "1200<TAB>m<TAB>r" gives score 1200, member m and run r. Nil, an error or a missing tab gives
// nothing. If the first tab is missing, a + 1 wraps to 0, which is harmless because the test below
// rejects it.
std::optional<Best> parseBest(const Reply& r) {
    if (r.isNil() || r.isError()) return std::nullopt;
    const std::string s = r.str();
    const auto a = s.find('\t'), b = s.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) return std::nullopt;
    return Best{std::stoll(s.substr(0, a)), s.substr(a + 1, b - a - 1), s.substr(b + 1)};
}

long long nowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

}  // namespace

BoardStore::BoardStore(const RedisAddress& address, std::chrono::milliseconds timeout)
    : link_(address, timeout) {}

void BoardStore::requireDurable() {
    Reply r = link_.run({"INFO", "persistence"});
    check(r, "INFO");
    if (r.str().find("aof_enabled:1") == std::string::npos)
        throw std::runtime_error(
            "redis keeps no append-only file (appendonly yes, appendfsync always): runs could be "
            "lost after they are acknowledged");
}

void BoardStore::ensureGroup() {
    // Starting the group at 0 also delivers entries added before the group existed, and MKSTREAM
    // creates a stream that is not there yet.
    Reply r = link_.run({"XGROUP", "CREATE", kStream, kGroup, "0", "MKSTREAM"});
    // BUSYGROUP means the group already exists, which counts as success, so this can be called
    // repeatedly.
    if (r.isError() && r.error().rfind("BUSYGROUP", 0) != 0) check(r, "XGROUP");
}

// Counts this call in the current minute and returns 0 if it is allowed, else the seconds to wait.
// With a limit of 6 the sixth call passes and the seventh waits.
int BoardStore::rateLimited(const std::string& kind, const std::string& key, int perMinute) {
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
    // The minute's number is part of the key, so a new minute starts a new counter. At second 125
    // the key ends in 2 and a refused caller waits 60 - 5 = 55 seconds.
    const std::string k = "rl:" + kind + ":{" + key + "}:" + std::to_string(now / 60);
    // 120 seconds outlast the minute being counted, and then Redis drops the key by itself.
    auto replies = link_.pipeline({{"INCR", k}, {"EXPIRE", k, "120"}});
    check(replies[0], "INCR");
    if (replies[0].integer() <= perMinute) return 0;
    return static_cast<int>(60 - now % 60);
}

bool BoardStore::authorize(const std::string& player, const std::string& secret) {
    // HSETNX sets the field just when it is absent, and does so atomically: of two simultaneous
    // first writers one gets 1, and the other is compared with the record that won.
    Reply set = link_.run({"HSETNX", playerKey(player), "auth", secretRecord(secret)});
    check(set, "HSETNX");
    if (set.integer() == 1) return true;
    Reply kept = link_.run({"HGET", playerKey(player), "auth"});
    check(kept, "HGET");
    return secretMatches(kept.str(), secret);
}

void BoardStore::setName(const std::string& player, const std::string& name) {
    check(link_.run({"HSET", playerKey(player), "name", name}), "HSET");
}

std::string BoardStore::nameOf(const std::string& player) {
    Reply r = link_.run({"HGET", playerKey(player), "name"});
    // A name that is unset or cannot be read falls back to the default, so it does not fail the
    // whole lookup.
    return r.isNil() || r.isError() ? defaultName(player) : r.str();
}

void BoardStore::queueRun(const std::string& id, const std::string& player,
                          const std::string& bytes, const std::string& mode, int claimedScore,
                          const std::string& address) {
    // The hash and the stream entry are written in one transaction, so a worker cannot receive an
    // id whose run is not stored yet.
    auto replies = link_.pipeline({{"MULTI"},
                                   {"HSET", runKey(id), "player", player, "mode", mode, "score",
                                    std::to_string(claimedScore), "status", "queued", "created",
                                    std::to_string(nowMillis()), "addr", address, "replay", bytes},
                                   {"XADD", kStream, "*", "run", id},
                                   {"EXEC"}});
    for (const Reply& r : replies) check(r, "queue");
    // EXEC answers with one element per queued command, here HSET and XADD. Adding a command means
    // changing this 2 and the loop below.
    if (replies.back().isNil() || replies.back().size() != 2)
        throw std::runtime_error("redis did not keep the run");
    // A command that fails inside the transaction reports it in its own element, not as an error
    // of EXEC.
    for (std::size_t i = 0; i < 2; ++i) check(replies.back().element(i), "queue");
}

std::optional<RunRecord> BoardStore::run(const std::string& id) {
    Reply r = link_.run({"HMGET", runKey(id), "status", "reason", "mode", "score", "player"});
    check(r, "HMGET");
    // HMGET returns five elements even for an unknown key, all nil, so a nil status is what marks
    // a missing run.
    if (r.size() != 5 || r.element(0).isNil()) return std::nullopt;
    RunRecord rec;
    rec.id = id;
    rec.status = r.element(0).str();
    rec.reason = r.element(1).str();
    rec.mode = r.element(2).str();
    rec.score = static_cast<int>(r.element(3).integer());
    rec.player = r.element(4).str();
    rec.name = nameOf(rec.player);
    return rec;
}

std::optional<std::string> BoardStore::replayIf(const std::string& id, const char* status) {
    // Both fields come from one command, so the status tested belongs to the replay returned.
    Reply r = link_.run({"HMGET", runKey(id), "status", "replay"});
    check(r, "HMGET");
    if (r.size() != 2 || r.element(0).str() != status || r.element(1).isNil()) return std::nullopt;
    return r.element(1).str();
}

std::optional<std::string> BoardStore::acceptedReplay(const std::string& id) {
    return replayIf(id, "accepted");
}

// The bounds are zero-based and inclusive, best first. Ranks start at 1, so from = 15 gives the
// first row rank 16.
std::vector<BoardEntry> BoardStore::entries(const std::string& mode, const std::string& period,
                                            long long from, long long to) {
    Reply range =
        link_.run({"ZREVRANGE", boardKey(mode, period), std::to_string(from), std::to_string(to)});
    check(range, "ZREVRANGE");
    std::vector<BoardEntry> out;
    if (range.size() == 0) return out;
    // The best entries sit in one hash and take a single command; names are in a hash per player
    // and need one command each. Sending them together costs one more round trip instead of one
    // per row.
    std::vector<std::string> hmget{"HMGET", bestKey(mode, period)};
    std::vector<std::vector<std::string>> names;
    for (std::size_t i = 0; i < range.size(); ++i) {
        BoardEntry e;
        e.rank = from + static_cast<long long>(i) + 1;
        e.player = playerOfMember(range.element(i).str());
        hmget.push_back(e.player);
        names.push_back({"HGET", playerKey(e.player), "name"});
        out.push_back(std::move(e));
    }
    // The best entries go first, so their reply is number 0 and the name of row i is reply i + 1.
    names.insert(names.begin(), hmget);
    auto replies = link_.pipeline(names);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (auto best = parseBest(replies[0].element(i))) {
            out[i].score = best->score;
            out[i].run = best->run;
        }
        const Reply& n = replies[i + 1];
        out[i].name = n.isNil() || n.isError() ? defaultName(out[i].player) : n.str();
    }
    return out;
}

BoardPage BoardStore::board(const std::string& mode, const std::string& period, int limit,
                            const std::string& around) {
    BoardPage page;
    Reply total = link_.run({"ZCARD", boardKey(mode, period)});
    check(total, "ZCARD");
    page.total = total.integer();
    // The end is inclusive: a limit of 10 reads rows 0 to 9.
    page.top = entries(mode, period, 0, limit - 1);
    // A run ranked between the rank and the range read shifts the window:
    // read again until it holds the player (a few tries; the board moves
    // only as fast as runs are verified).
    for (int attempt = 0; !around.empty() && attempt < 5; ++attempt) {
        auto best = parseBest(link_.run({"HGET", bestKey(mode, period), around}));
        // A player with no entry on this board gets an empty around list, not an error.
        if (!best) break;
        Reply rank = link_.run({"ZREVRANK", boardKey(mode, period), best->member});
        if (rank.isNil() || rank.isError()) break;
        const long long r = rank.integer();
        // With a limit of 10, row 20 gives rows 15 to 25, and row 2 gives 0 to 7. The lower bound
        // matters because Redis counts negative indexes from the end.
        page.around = entries(mode, period, std::max(0LL, r - limit / 2), r + limit / 2);
        const bool holds = std::any_of(page.around.begin(), page.around.end(),
                                       [&](const BoardEntry& e) { return e.player == around; });
        if (holds) break;
    }
    return page;
}

// Hands out at most one job. With pending set it rereads an entry already delivered to this
// consumer but not acknowledged; otherwise it waits up to block for a new one.
std::optional<VerifyJob> BoardStore::nextJob(const std::string& consumer, bool pending,
                                             std::chrono::milliseconds block) {
    std::vector<std::string> cmd{"XREADGROUP", "GROUP", kGroup, consumer, "COUNT", "1"};
    if (!pending) {
        cmd.push_back("BLOCK");
        cmd.push_back(std::to_string(block.count()));
    }
    // "0" asks for this consumer's own pending entries from the start, ">" for entries not yet
    // delivered to the group.
    cmd.insert(cmd.end(), {"STREAMS", kStream, pending ? "0" : ">"});
    Reply r = link_.run(cmd);
    // If the group is gone, it is created again and the caller gets no job this time; its next
    // call can read.
    if (r.isError() && r.error().rfind("NOGROUP", 0) == 0) {
        ensureGroup();
        return std::nullopt;
    }
    check(r, "XREADGROUP");
    // [[stream, [[id, [field, value, ...]], ...]]]
    if (r.size() == 0) return std::nullopt;
    Reply messages = r.element(0).element(1);
    // A pending read with nothing left still names the stream, with an empty list, so the test
    // above does not cover it.
    if (messages.size() == 0) return std::nullopt;
    Reply message = messages.element(0);
    VerifyJob job;
    job.entry = message.element(0).str();
    Reply fields = message.element(1);
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        if (fields.element(i).str() == "run") job.run = fields.element(i + 1).str();
    return job;
}

// Takes over up to 100 entries that other consumers left unacknowledged for at least idle. The
// caller then reads them through nextJob with pending set, which is why the ids alone are enough
// here.
void BoardStore::claimStale(const std::string& consumer, std::chrono::milliseconds idle) {
    // Claimed entries join this consumer's own pending list, read next.
    link_.run({"XAUTOCLAIM", kStream, kGroup, consumer, std::to_string(idle.count()), "0-0",
               "COUNT", "100", "JUSTID"});
}

std::optional<std::string> BoardStore::queuedReplay(const std::string& run) {
    // Gives nothing once the run has been accepted or refused.
    return replayIf(run, "queued");
}

void BoardStore::acknowledge(const VerifyJob& job) {
    // XACK clears the entry from the pending list, and XDEL removes it from the stream, which
    // would otherwise keep growing.
    link_.pipeline({{"XACK", kStream, kGroup, job.entry}, {"XDEL", kStream, job.entry}});
}

// Records the verdict and retires the stream entry in the same transaction, so a crash before it
// leaves the job pending for another try.
void BoardStore::finish(const VerifyJob& job, const Verdict& verdict) {
    const std::string key = runKey(job.run);
    if (!verdict.accepted) {
        // A refused run keeps its status and reason, but its replay is dropped.
        auto replies = link_.pipeline({{"MULTI"},
                                       {"HSET", key, "status", "refused", "reason", verdict.reason},
                                       {"HDEL", key, "replay"},
                                       {"XACK", kStream, kGroup, job.entry},
                                       {"XDEL", kStream, job.entry},
                                       {"EXEC"}});
        for (const Reply& r : replies) check(r, "refuse");
        return;
    }
    const std::string& mode = verdict.mode;
    // Fixed before the loop so that retries stay on one week, the one in which the run is ranked
    // and not the one in which it was uploaded.
    const std::string periods[2] = {"all", isoWeek(Clock::now())};
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Taken outside the transaction, so retries and runs that miss the boards leave gaps in
        // the sequence.
        Reply seq = link_.run({"INCR", "lb:{" + mode + "}:seq"});
        check(seq, "INCR");
        Reply player = link_.run({"HGET", key, "player"});
        check(player, "HGET");
        const std::string who = player.str();
        // WATCH must come before the reads: a change to these keys after it makes EXEC do nothing,
        // so the decisions below cannot rest on outdated values.
        auto watched =
            link_.pipeline({{"WATCH", key, bestKey(mode, periods[0]), bestKey(mode, periods[1])},
                            {"HGET", key, "status"},
                            {"HGET", bestKey(mode, periods[0]), who},
                            {"HGET", bestKey(mode, periods[1]), who}});
        for (const Reply& r : watched) check(r, "WATCH");
        if (watched[1].str() != "queued") {  // decided already (an entry delivered twice)
            // Dropping the watch keeps it from cancelling a later transaction on this connection.
            link_.run({"UNWATCH"});
            acknowledge(job);
            return;
        }
        const std::string member = rankMember(static_cast<std::uint64_t>(seq.integer()), who);
        std::vector<std::vector<std::string>> tx{{"MULTI"}};
        for (int p = 0; p < 2; ++p) {
            auto old = parseBest(watched[2 + p]);
            // Decided per period: with an old best of 1200 a new 1200 changes nothing and 1500
            // replaces it. A run that improves neither board is still marked accepted below.
            if (old && old->score >= verdict.score) continue;  // ties: the earlier one stays
            // The new member differs from the old one, so ZADD would add a second row for the
            // player instead of moving the first.
            if (old) tx.push_back({"ZREM", boardKey(mode, periods[p]), old->member});
            tx.push_back(
                {"ZADD", boardKey(mode, periods[p]), std::to_string(verdict.score), member});
            // This is the format parseBest reads; change both together.
            tx.push_back({"HSET", bestKey(mode, periods[p]), who,
                          std::to_string(verdict.score) + "\t" + member + "\t" + job.run});
            // The week's two keys get the same lifetime, restarted by each improvement; the
            // all-time keys do not expire.
            if (p == 1) {
                tx.push_back(
                    {"EXPIRE", boardKey(mode, periods[p]), std::to_string(kWeekKeptSeconds)});
                tx.push_back(
                    {"EXPIRE", bestKey(mode, periods[p]), std::to_string(kWeekKeptSeconds)});
            }
        }
        // Replaces the claimed score and mode with the verified ones and leaves the replay in
        // place for acceptedReplay.
        tx.push_back({"HSET", key, "status", "accepted", "score", std::to_string(verdict.score),
                      "mode", mode});
        tx.push_back({"XACK", kStream, kGroup, job.entry});
        tx.push_back({"XDEL", kStream, job.entry});
        tx.push_back({"EXEC"});
        auto replies = link_.pipeline(tx, false);  // the WATCH lives on this connection
        for (const Reply& r : replies) check(r, "rank");
        // A nil EXEC means nothing was applied, so the next attempt reads the current best entries
        // afresh.
        if (!replies.back().isNil()) return;  // else a watched key changed: again
    }
    // The entry is still unacknowledged here, so it stays pending and can be handed out again.
    throw std::runtime_error("ranking run " + job.run + " kept colliding with other writes");
}

}  // namespace board
