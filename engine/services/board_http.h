#pragma once
// HTTP requests to the online board service, made on a thread of their own
// (cpp-httplib), so the game thread never waits on the network. Requests
// are sent one at a time, in order. Answers wait on this object until the
// game thread collects them (collect(), every frame): they are then handed
// on through the leaderboard completions (leaderboard_completions.h), so
// `done` runs on the game thread in a later frame, never inside send(). The
// worker thread itself never touches the world or the completion queue (a
// world may be gone by the time an answer arrives).
//
// Time limits: 3 s to connect, 5 s to send or read. Ending the object stops
// the request in flight and drops those not yet sent (their `done` is never
// called).
//
// The browser build has no threads: there every request answers at once
// with no answer (status 0), and the game uses its local board.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/services/board_address.h"

namespace engine {

class LeaderboardCompletions;

// The longest answer taken from the service unless a request says otherwise
// (a downloaded replay may be as long as the replay reader takes).
inline constexpr std::size_t kMaxBoardAnswerBytes = 1024 * 1024;

struct BoardRequest {
    std::string method = "GET";  // or "POST", "PUT" (with a body)
    std::string path;            // "/v1/boards/survival?limit=10"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body, contentType;
    std::size_t maxAnswer = kMaxBoardAnswerBytes;  // bytes; a longer answer counts as none
};

struct BoardAnswer {
    int status = 0;  // the HTTP status; 0 when the service did not answer
    std::string body;
    std::string error;  // why there is no answer
};

class BoardHttp {
  public:
    // Answers go to `completions` (which outlives this).
    BoardHttp(LeaderboardCompletions& completions, BoardAddress address);
    ~BoardHttp();
    BoardHttp(const BoardHttp&) = delete;
    BoardHttp& operator=(const BoardHttp&) = delete;

    using Done = std::function<void(const BoardAnswer&)>;
    void send(BoardRequest request, Done done);

    // Blocks until every request sent so far has its answer waiting.
    void waitIdle();
    // The same for at most `seconds`; false when a request is still on its way.
    bool waitIdleFor(double seconds);

    // Game thread: hands the waiting answers to the completion queue.
    void collect();

    const BoardAddress& address() const { return address_; }

  private:
    void work();
    BoardAnswer exchange(const BoardRequest& request);

    LeaderboardCompletions& completions_;
    BoardAddress address_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<BoardRequest, Done>> jobs_;
    std::vector<std::pair<Done, BoardAnswer>> answers_;
    // The worker's state; the browser's build, which has no worker, never reads it.
    [[maybe_unused]] bool busy_ = false, stopping_ = false;
    struct Client;
    std::shared_ptr<Client> client_;  // the worker's connection; stopped from outside at the end
    std::thread worker_;
};

}  // namespace engine
