/*
 * Each thread runs the same loop: claim stale entries, take a job, fetch its replay bytes, play
 * them through verifyRun and hand the verdict to the store. Each has its own BoardStore and
 * consumer name, so here they share only the stopping flag and a config that is not changed after
 * construction. A std::exception ends the current pass, not the thread.
 */
#include "board/verify_workers.h"

#include <iostream>

#include "board/board_store.h"

namespace board {

VerifyWorkers::VerifyWorkers(WorkerConfig config) : config_(std::move(config)) {
    for (int i = 0; i < config_.count; ++i) threads_.emplace_back([this, i] { work(i); });
}

VerifyWorkers::~VerifyWorkers() {
    stop();
}

// The flag is tested between passes, so this waits for a re-play in progress. A second call finds
// no threads, so the destructor may follow it.
void VerifyWorkers::stop() {
    stopping_ = true;
    for (auto& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

void VerifyWorkers::work(int index) {
    const std::string consumer = config_.consumer + "-" + std::to_string(index);
    BoardStore store(config_.redis, std::chrono::milliseconds(10000));
    bool pending = true;  // first the entries this consumer read before a restart
    auto lastClaim = std::chrono::steady_clock::time_point{};
    while (!stopping_) {
        try {
            if (std::chrono::steady_clock::now() - lastClaim > std::chrono::minutes(1)) {
                store.claimStale(consumer, config_.staleAfter);
                lastClaim = std::chrono::steady_clock::now();
                // Claimed entries now belong to this consumer as pending ones, which a read for
                // new entries would not return.
                pending = true;
            }
            auto job = store.nextJob(consumer, pending, std::chrono::milliseconds(1000));
            if (!job) {
                pending = false;
                continue;
            }
            auto bytes = job->run.empty() ? std::nullopt : store.queuedReplay(job->run);
            if (!bytes) {  // decided already, or gone
                // Without this the entry would stay pending and come back.
                store.acknowledge(*job);
                continue;
            }
            Verdict verdict = verifyRun(*bytes, config_.budget);
            store.finish(*job, verdict);
            std::cout << "run " << job->run << ": "
                      << (verdict.accepted
                              ? "accepted " + verdict.mode + " " + std::to_string(verdict.score)
                              : "refused (" + verdict.reason.substr(0, verdict.reason.find(':')) +
                                    ")")
                      << std::endl;
        } catch (const std::exception& e) {
            std::cerr << "lilyhop-board: worker " << consumer << ": " << e.what() << std::endl;
            pending = true;  // what was read may be unacknowledged
            // Keeps a lasting failure from spinning the loop.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }
}

}  // namespace board
