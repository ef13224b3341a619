#pragma once
// Completion callbacks of leaderboard clients, brought to the game thread and
// to a later frame. A client posts a callback from wherever its answer
// arrives (any thread); the game thread runs it in the first frame after the
// one in which it was posted, after the delayed calls (a late world system).
// A callback therefore never runs inside the request that caused it, and the
// order of posting is kept.
//
// Each session has its own queue (SessionServices::completions): a client
// posts to the queue of the session it belongs to, so two sessions never run
// each other's callbacks. Callbacks are kept across scene loads (they belong
// to the client, not to a scene). They are stamped with the frames of the
// session's leaderboard world (the runner's world, set with
// LeaderboardWorldScope) and delivered by a pump in it: clients call
// installLeaderboardPumpInItsWorld() on the game thread when they take a
// request.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class Session;
class World;

// One session's queue. Thread-safe, except where a member says otherwise.
class LeaderboardCompletions {
  public:
    // Queues `call`, stamped with the current frame of the leaderboard world
    // (0 when there is none).
    void post(std::function<void()> call);
    // Runs, in order, every queued call stamped before frame `frameNow`;
    // calls they post wait for a later frame. Game thread only.
    void deliver(std::uint64_t frameNow);
    // Number of calls waiting.
    std::size_t pending();
    // Drops every waiting call (tests, shutdown).
    void drop();
    // The leaderboard world, or nullptr.
    World* world();
    void setWorld(World* world);
    // Adds the delivering system to the leaderboard world, if any. Game thread only.
    void installPumpInItsWorld();

  private:
    struct Pending {
        std::uint64_t frame;
        std::function<void()> call;
    };
    std::mutex mutex_;
    std::deque<Pending> calls_;
    World* world_ = nullptr;
};

// The queue of `session` (SessionServices::completions).
LeaderboardCompletions& leaderboardCompletions(Session& session);

// The same calls on the queue of `session`.
void postLeaderboardCompletion(Session& session, std::function<void()> call);
void deliverLeaderboardCompletions(Session& session, std::uint64_t frameNow);
std::size_t pendingLeaderboardCompletions(Session& session);
void dropLeaderboardCompletions(Session& session);

// Adds the delivering system to `world` unless it has one; it delivers the
// queue of the world's session. Game thread only.
void installLeaderboardPump(World& world);
// The same for the session's leaderboard world, if any.
void installLeaderboardPumpInItsWorld(Session& session);
// The session's leaderboard world (set by LeaderboardWorldScope), or nullptr.
World* leaderboardWorld(Session& session);

// Makes `world` the leaderboard world of its session while the scope lives
// (the one before it again afterwards). Game thread only.
class LeaderboardWorldScope {
  public:
    explicit LeaderboardWorldScope(World& world);
    ~LeaderboardWorldScope();
    LeaderboardWorldScope(const LeaderboardWorldScope&) = delete;
    LeaderboardWorldScope& operator=(const LeaderboardWorldScope&) = delete;

  private:
    LeaderboardCompletions& queue_;
    World* previous_;
};

}  // namespace engine
