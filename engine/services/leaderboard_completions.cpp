/*
 * Queues callbacks from any thread and runs them in a later frame of the session's leaderboard
 * world. post() stamps each call with that world's frame count, and a system installed in the
 * world calls deliver() with the current count. The free functions reach the same queue through
 * the session. One mutex guards the calls and the world pointer.
 */
#include "engine/services/leaderboard_completions.h"

#include <memory>
#include <utility>

#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "engine/services/session_services.h"

namespace engine {
namespace {

// Delivers after the delayed calls of every frame, whatever the time scale:
// a paused game still hears back from the service.
class LeaderboardPump : public WorldSystem {
  public:
    void lateUpdate(World& world, float) override {
        deliverLeaderboardCompletions(world.session(), world.frameCount());
    }
};

}  // namespace

void LeaderboardCompletions::post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    // Without a world the stamp is 0, so the call is due in any frame after frame 0.
    const std::uint64_t frame = world_ ? world_->frameCount() : 0;
    calls_.push_back({frame, std::move(call)});
}

void LeaderboardCompletions::deliver(std::uint64_t frameNow) {
    // Take the due calls first, so a call may post again without deadlock and
    // what it posts waits for a later frame.
    std::deque<Pending> due;
    {
        std::lock_guard lock(mutex_);
        // A call stamped 7 waits while frameNow is 7 and runs at 8. The loop stops at the first
        // call not yet due, which keeps the order of posting.
        while (!calls_.empty() && calls_.front().frame < frameNow) {
            due.push_back(std::move(calls_.front()));
            calls_.pop_front();
        }
    }
    // Runs outside the lock, since post() takes the same mutex.
    for (auto& p : due) p.call();
}

std::size_t LeaderboardCompletions::pending() {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

void LeaderboardCompletions::drop() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

World* LeaderboardCompletions::world() {
    std::lock_guard lock(mutex_);
    return world_;
}

void LeaderboardCompletions::setWorld(World* world) {
    std::lock_guard lock(mutex_);
    world_ = world;
}

void LeaderboardCompletions::installPumpInItsWorld() {
    // world() has released the lock again before the system is added.
    if (World* w = world()) installLeaderboardPump(*w);
}

LeaderboardCompletions& leaderboardCompletions(Session& session) {
    return session.services().completions;
}

void postLeaderboardCompletion(Session& session, std::function<void()> call) {
    leaderboardCompletions(session).post(std::move(call));
}

void deliverLeaderboardCompletions(Session& session, std::uint64_t frameNow) {
    leaderboardCompletions(session).deliver(frameNow);
}

std::size_t pendingLeaderboardCompletions(Session& session) {
    return leaderboardCompletions(session).pending();
}

void dropLeaderboardCompletions(Session& session) {
    leaderboardCompletions(session).drop();
}

void installLeaderboardPump(World& world) {
    // Repeated requests leave a world with a single pump.
    if (!world.system<LeaderboardPump>()) world.addSystem(std::make_unique<LeaderboardPump>());
}

void installLeaderboardPumpInItsWorld(Session& session) {
    leaderboardCompletions(session).installPumpInItsWorld();
}

World* leaderboardWorld(Session& session) {
    return leaderboardCompletions(session).world();
}

// previous_ is read through queue_, so queue_ must stay declared before it.
LeaderboardWorldScope::LeaderboardWorldScope(World& world)
    : queue_(leaderboardCompletions(world.session())), previous_(queue_.world()) {
    queue_.setWorld(&world);
}

LeaderboardWorldScope::~LeaderboardWorldScope() {
    // Nested scopes must end in reverse order, or an outer world would be replaced too early.
    queue_.setWorld(previous_);
}

}  // namespace engine
