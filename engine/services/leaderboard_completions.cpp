#include "engine/services/leaderboard_completions.h"

#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/world.h"
#include "engine/core/world_system.h"

namespace engine {
namespace {

struct Pending {
    std::uint64_t frame;
    std::function<void()> call;
};

struct Queue {
    std::mutex mutex;
    std::deque<Pending> calls;
    World* world = nullptr;  // the leaderboard world
};

Queue& queue() {
    static Queue q;
    return q;
}

// Delivers after the delayed calls of every frame, whatever the time scale:
// a paused game still hears back from the service.
class LeaderboardPump : public WorldSystem {
  public:
    void lateUpdate(World& world, float) override {
        deliverLeaderboardCompletions(world.frameCount());
    }
};

}  // namespace

void postLeaderboardCompletion(std::function<void()> call) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    const std::uint64_t frame = q.world ? q.world->frameCount() : 0;
    q.calls.push_back({frame, std::move(call)});
}

void deliverLeaderboardCompletions(std::uint64_t frameNow) {
    Queue& q = queue();
    // Take the due calls first, so a call may post again without deadlock and
    // what it posts waits for a later frame.
    std::deque<Pending> due;
    {
        std::lock_guard lock(q.mutex);
        while (!q.calls.empty() && q.calls.front().frame < frameNow) {
            due.push_back(std::move(q.calls.front()));
            q.calls.pop_front();
        }
    }
    for (auto& p : due) p.call();
}

std::size_t pendingLeaderboardCompletions() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.calls.size();
}

void dropLeaderboardCompletions() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.calls.clear();
}

void installLeaderboardPump(World& world) {
    if (!world.system<LeaderboardPump>()) world.addSystem(std::make_unique<LeaderboardPump>());
}

void installLeaderboardPumpInItsWorld() {
    Queue& q = queue();
    World* world;
    {
        std::lock_guard lock(q.mutex);
        world = q.world;
    }
    if (world) installLeaderboardPump(*world);
}

World* leaderboardWorld() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.world;
}

LeaderboardWorldScope::LeaderboardWorldScope(World& world) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    previous_ = q.world;
    q.world = &world;
}

LeaderboardWorldScope::~LeaderboardWorldScope() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.world = previous_;
}

}  // namespace engine
