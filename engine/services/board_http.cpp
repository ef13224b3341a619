/*
 * Performs HTTP requests on one worker thread and brings the answers back in two steps. send()
 * queues a job, work() takes it and stores its answer, and collect() passes stored answers to the
 * completion queue. One mutex guards both queues and the two state flags, and is released during
 * the network exchange. The browser branch has no worker and posts a fixed failure answer instead.
 */
#include "engine/services/board_http.h"

#include <chrono>

#include "engine/services/leaderboard_completions.h"

#ifndef __EMSCRIPTEN__
#include <httplib.h>
#endif

namespace engine {

#ifndef __EMSCRIPTEN__

struct BoardHttp::Client {
    explicit Client(const BoardAddress& address) : http(address.text()) {
        http.set_connection_timeout(3, 0);
        http.set_read_timeout(5, 0);
        http.set_write_timeout(5, 0);
        http.set_keep_alive(false);
    }
    httplib::Client http;
};

BoardHttp::BoardHttp(LeaderboardCompletions& completions, BoardAddress address)
    : completions_(completions),
      address_(std::move(address)),
      client_(std::make_shared<Client>(address_)) {
    // Started in the body, once the members work() uses have been built.
    worker_ = std::thread([this] { work(); });
}

BoardHttp::~BoardHttp() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    client_->http.stop();  // ends a request in flight
    // The worker uses the members, so it must have ended before they are destroyed; the two calls
    // above free it from a wait or a transfer.
    worker_.join();
}

void BoardHttp::send(BoardRequest request, Done done) {
    completions_.installPumpInItsWorld();
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back(std::move(request), std::move(done));
    }
    wake_.notify_one();
}

void BoardHttp::waitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the job being performed has already left it, and busy_ stands
    // for that one.
    idle_.wait(lock, [this] { return (jobs_.empty() && !busy_) || stopping_; });
}

void BoardHttp::collect() {
    std::vector<std::pair<Done, BoardAnswer>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short and releases it before the completion queue takes its own.
        ready.swap(answers_);
    }
    for (auto& [done, answer] : ready)
        completions_.post([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

bool BoardHttp::waitIdleFor(double seconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [this] { return (jobs_.empty() && !busy_) || stopping_; });
}

void BoardHttp::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked for the exchange, so send() and collect() need not wait for the network.
        lock.unlock();
        BoardAnswer answer = exchange(job.first);
        lock.lock();
        // Stored before busy_ falls, so a waiter that wakes finds the answer ready. A job without
        // a callback is still sent, but its answer is dropped.
        if (job.second) answers_.emplace_back(std::move(job.second), std::move(answer));
        busy_ = false;
        idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

BoardAnswer BoardHttp::exchange(const BoardRequest& request) {
    BoardAnswer answer;
    httplib::Request req;
    req.method = request.method;
    req.path = request.path;
    req.headers = httplib::Headers(request.headers.begin(), request.headers.end());
    if (request.method != "GET") {
        req.body = request.body;
        req.headers.emplace("Content-Type", request.contentType);
    }
    // A longer answer than the request expects is cut off rather than kept
    // in memory.
    bool tooLong = false;
    req.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        // Tested before appending: with a limit of 10 and 8 bytes held, a 3-byte piece is refused,
        // and returning false ends the transfer.
        if (answer.body.size() + size > request.maxAnswer) {
            tooLong = true;
            return false;
        }
        answer.body.append(data, size);
        return true;
    };
    httplib::Result result = client_->http.send(req);
    if (!result || tooLong) {
        answer.body.clear();
        // Cutting the transfer off also makes the result an error, so tooLong is asked first to
        // report the real cause.
        answer.error = tooLong
                           ? "an answer longer than " + std::to_string(request.maxAnswer) + " bytes"
                           : "no answer: " + httplib::to_string(result.error());
        return answer;
    }
    // Any HTTP status counts as an answer, a 404 too; `error` then stays empty.
    answer.status = result->status;
    return answer;
}

#else  // the browser: no threads, no online board

struct BoardHttp::Client {};

BoardHttp::BoardHttp(LeaderboardCompletions& completions, BoardAddress address)
    : completions_(completions), address_(std::move(address)) {}
BoardHttp::~BoardHttp() = default;

void BoardHttp::send(BoardRequest, Done done) {
    if (!done) return;
    completions_.installPumpInItsWorld();
    completions_.post([done = std::move(done)] {
        done(BoardAnswer{0, {}, "the browser build has no online board"});
    });
}

void BoardHttp::collect() {}

void BoardHttp::waitIdle() {}
// Nothing is ever under way here, so the wait has already succeeded.
bool BoardHttp::waitIdleFor(double) {
    return true;
}
void BoardHttp::work() {}
BoardAnswer BoardHttp::exchange(const BoardRequest&) {
    return {};
}

#endif

}  // namespace engine
