/*
 * Threads draw job indices from one atomic counter until it reaches the count, so a slow job holds
 * up only its own thread.
 */
#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace engine {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count == 0) return;
    // One slot per job, sized before any thread starts, so threads store errors without a lock.
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    const std::size_t threads = 1;  // a browser build without threads
#else
    // hardware_concurrency() may return 0, hence the floor of 1. Three jobs on eight cores use two
    // helpers and the caller.
    const std::size_t threads =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
#endif
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(worker);
    worker();
    for (std::thread& h : helpers) h.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

}  // namespace engine
