#pragma once
// The verification workers: threads that take queued runs from the Redis
// stream (as consumers of one group, so several processes can share it),
// re-play each with verifyRun and record the verdict. An entry is
// acknowledged in the same transaction as its verdict, so a worker killed
// mid-run leaves it pending, and it is read again on restart.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "board/redis_link.h"
#include "board/run_verifier.h"

namespace board {

struct WorkerConfig {
    RedisAddress redis;
    int count = 2;
    std::string consumer = "board";  // worker i is "<consumer>-<i>", the same after a restart
    VerifyBudget budget{};
    // Entries other consumers left unacknowledged this long are taken over.
    std::chrono::milliseconds staleAfter = std::chrono::minutes(10);
};

class VerifyWorkers {
  public:
    explicit VerifyWorkers(WorkerConfig config);
    ~VerifyWorkers();
    void stop();

  private:
    void work(int index);
    WorkerConfig config_;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

}  // namespace board
