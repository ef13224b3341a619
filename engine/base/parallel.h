#pragma once
// Runs independent jobs on a few threads and waits for all of them. Used at
// start-up, where synthesizing sounds and music is the bulk of the work and
// every clip (and every music channel) can be made on its own.
#include <cstddef>
#include <functional>

namespace engine {

// Calls job(i) for every i in [0, count), spread over up to
// std::thread::hardware_concurrency() threads (the caller's one among them),
// and returns when all are done. Jobs must not depend on one another. If jobs
// throw, the exception of the lowest index is rethrown after all have ended.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace engine
