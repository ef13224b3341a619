#pragma once
// DiskHopper: the autopilot of the platform-hopping test scene
// ("Survival_Test"). Like the arcade bot it plays through the real input
// path: it presses "w" for one frame (action map, hop gate, frog lock) and
// only reads the scene.
//
// After every frame it releases its key, follows the frog (tag "Player"
// with FrgMain_Surv) and, while the frog's lock is open, asks whether a
// forward hop started now would end on a disk of the next row:
//   - the frog moves straight up by its hop length over its hop time, at the
//     x it stands at (a hop stops its drift);
//   - every disk ("Plat_1pt" .. "Plat_3pt", collider on) and kill object
//     ("RoadKill") of the next row is predicted at its velocity, wrapping at
//     the borders (DriftBox);
//   - the first contact with a disk must come with the frog well over it
//     (kMarginDisk inside its edge) and stay so for a physics step, since the
//     landing is seen in the first physics step of the contact;
//   - from the landing on the frog moves with the row, so no kill object may
//     be nearer than kMarginKill in x at that moment;
//   - riding its new disk, the frog must stay off the screen edges for the
//     next second.
// When all hold it presses; otherwise it waits a frame. Sideways hops are
// never taken: in this scene they end off every disk.
//
// With a seed it waits a random 0 .. kReaction seconds after each landing
// before it may hop, as a person does, so seeds sample different games.
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/run_options.h"

namespace engine {
class World;
}

namespace lilyhop::autopilot {

class DiskHopper {
  public:
    static constexpr const char* kScene = "Survival_Test";
    static constexpr float kMarginDisk = 0.2f;  // the frog's box this far inside the disk's
    static constexpr float kMarginKill = 0.1f;  // clear of every kill object
    static constexpr float kEdge = 5.3f;        // |x| the frog keeps within while riding
    static constexpr double kReaction = 0.3;    // longest pause after a landing (seeded runs)

    struct Loss {
        double time;
        float x, y;
    };
    struct Tally {
        std::optional<unsigned long long> seed;
        int frogs = 0;    // frogs played
        int hops = 0;     // forward hops pressed
        int bestRun = 0;  // most forward hops of one frog
        float top = 0;    // highest y a frog reached
        std::vector<Loss> losses;
        // "AUTOPILOT scene=Survival_Test seed=3 frogs=2 lost=1 hops=40
        // best_run=31 top=39.00"
        std::string summaryLine() const;
    };

    explicit DiskHopper(std::optional<unsigned long long> seed = std::nullopt);

    // Looks and presses; call after every frame.
    void afterFrame(engine::World& world);
    const Tally& tally() const { return tally_; }

    // Would a forward hop started now end safely on a disk? (public for tests)
    static bool hopLandsSafely(engine::World& world, const engine::SceneObject& frog);

  private:
    void release(engine::World& world);
    void followFrog(engine::World& world);

    Tally tally_;
    std::string heldKey_;
    engine::ObjectRef frog_;
    bool hadFrog_ = false;  // frog_ was set and has not been seen gone
    int run_ = 0;           // forward hops of the frog in play
    int hopsSeen_ = 0;      // the frog's own count of forward hops
    float lastX_ = 0, lastY_ = 0;
    double readyAt_ = 0;  // world time before which the bot does not hop
    bool varied_ = false;
    std::mt19937_64 random_;
};

// Wires the bot into a headless run of the test scene; at the end it writes
// one "AUTOPILOT lost ..." line per lost frog and the summary line to `out`.
void attachDiskHopper(engine::HeadlessHooks& hooks, const engine::RunOptions& options,
                      std::ostream& out);

}  // namespace lilyhop::autopilot
