#pragma once
// Completion callbacks of leaderboard clients, brought to the game thread and
// to a later frame. A client posts a callback from wherever its answer
// arrives (any thread); the game thread runs it in the first frame after the
// one in which it was posted, after the delayed calls (a late world system).
// A callback therefore never runs inside the request that caused it, and the
// order of posting is kept.
//
// Callbacks are kept across scene loads (they belong to the client, not to a
// scene). They are stamped with the frames of the leaderboard world (the
// runner's world, set with LeaderboardWorldScope) and delivered by a pump in
// it: clients call installLeaderboardPumpInItsWorld() on the game thread when
// they take a request.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class World;

// Queues `call`, stamped with the current frame of the leaderboard world (0
// when there is none). Thread-safe.
void postLeaderboardCompletion(std::function<void()> call);

// Runs, in order, every queued call stamped before frame `frameNow`; calls
// they post wait for a later frame. Game thread only.
void deliverLeaderboardCompletions(std::uint64_t frameNow);

// Number of calls waiting. Thread-safe.
std::size_t pendingLeaderboardCompletions();

// Drops every waiting call (tests, shutdown).
void dropLeaderboardCompletions();

// Adds the delivering system to `world` unless it has one. Game thread only.
void installLeaderboardPump(World& world);
// The same for the leaderboard world, if any.
void installLeaderboardPumpInItsWorld();
// The leaderboard world (set by LeaderboardWorldScope), or nullptr. Game thread only.
World* leaderboardWorld();

// Makes `world` the leaderboard world while the scope lives (the one before
// it again afterwards). Game thread only.
class LeaderboardWorldScope {
  public:
    explicit LeaderboardWorldScope(World& world);
    ~LeaderboardWorldScope();
    LeaderboardWorldScope(const LeaderboardWorldScope&) = delete;
    LeaderboardWorldScope& operator=(const LeaderboardWorldScope&) = delete;

  private:
    World* previous_;
};

}  // namespace engine
