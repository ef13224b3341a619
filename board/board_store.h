#pragma once
// The board's records in Redis. Keys (the part in braces is the Redis
// Cluster hash tag, so each board's keys share one slot):
//   run:{RUN}            hash: player, name, mode, score, build, status, reason,
//                        created, addr, replay (the submitted bytes; dropped when refused)
//   player:{PLAYER}      hash: auth (salted digest of the secret), name
//   lb:{MODE}:all        sorted set of the all-time board: member rankMember(), score
//   lb:{MODE}:YYYY-Www   the same for one ISO week (kept five weeks)
//   lb:{MODE}:...:best   hash: player -> "score<TAB>member<TAB>run" of the entry
//   lb:{MODE}:seq        acceptance counter of the mode (orders ties)
//   verify:runs          stream of queued runs, consumer group "verifiers"
//   rl:KIND:{KEY}:N    rate-limit counter of one minute
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "board/redis_link.h"
#include "board/run_verifier.h"

namespace board {

inline constexpr const char* kStream = "verify:runs";
inline constexpr const char* kGroup = "verifiers";

struct RunRecord {
    std::string id, status, reason, mode, player, name;
    int score = 0;
};

struct BoardEntry {
    long long rank = 0;
    std::string player, name, run;
    long long score = 0;
};

struct BoardPage {
    long long total = 0;
    std::vector<BoardEntry> top, around;
};

struct VerifyJob {
    std::string entry;  // the stream entry id
    std::string run;    // empty: the entry is gone (acknowledge it)
};

class BoardStore {
  public:
    BoardStore(const RedisAddress& address, std::chrono::milliseconds timeout);

    // Throws std::runtime_error unless Redis keeps an append-only file.
    void requireDurable();
    void ensureGroup();

    // Counts one request of `kind` by `key`; returns 0 while within `perMinute`,
    // else the seconds until the next minute.
    int rateLimited(const std::string& kind, const std::string& key, int perMinute);

    // Trust on first use: the first write of an id keeps its secret's digest.
    bool authorize(const std::string& player, const std::string& secret);
    void setName(const std::string& player, const std::string& name);
    std::string nameOf(const std::string& player);

    // Keeps the run and queues it in one transaction; returns once Redis
    // has answered it, which, with appendfsync always, is after the fsync.
    void queueRun(const std::string& id, const std::string& player, const std::string& bytes,
                  const std::string& mode, int claimedScore, const std::string& address);
    std::optional<RunRecord> run(const std::string& id);
    std::optional<std::string> acceptedReplay(const std::string& id);

    // The board of `mode` for `period` ("all" or an ISO week).
    BoardPage board(const std::string& mode, const std::string& period, int limit,
                    const std::string& around);

    // Verification: the next entry for `consumer` (its own unacknowledged ones
    // when `pending`), waiting up to `block`.
    std::optional<VerifyJob> nextJob(const std::string& consumer, bool pending,
                                     std::chrono::milliseconds block);
    // Takes over entries other consumers left unacknowledged longer than `idle`.
    void claimStale(const std::string& consumer, std::chrono::milliseconds idle);
    // The replay of a run still queued; none when it was already decided (or is gone).
    std::optional<std::string> queuedReplay(const std::string& run);
    // Records the verdict, ranks an accepted run, acknowledges the entry: one transaction.
    void finish(const VerifyJob& job, const Verdict& verdict);
    void acknowledge(const VerifyJob& job);

  private:
    // The run's replay while its status is `status`, else nothing.
    std::optional<std::string> replayIf(const std::string& id, const char* status);
    std::vector<BoardEntry> entries(const std::string& mode, const std::string& period,
                                    long long from, long long to);
    RedisLink link_;
};

}  // namespace board
