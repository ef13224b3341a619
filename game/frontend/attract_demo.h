#pragma once
// The attract mode's demonstration: the autopilot plays an arcade stage
// behind a "press any key" banner until the player touches anything.
//
// AttractDemo is a world system (it lives as long as the world, across scene
// loads) that is idle until begin():
//  1. the stored preferences are swapped for an in-memory copy, so nothing
//     the demonstration does (best scores, switches) reaches the player's
//     file; the real table comes back untouched at the end; the replay
//     recorder keeps no best run begun on that copy, and the leaderboard's
//     social platform is withdrawn meanwhile, so no score is posted: the
//     demonstration writes nothing that belongs to the player;
//  2. the banner template is copied and kept across scene loads;
//  3. the demo stage is loaded, and from then on, after every frame's
//     delayed calls, the autopilot looks at the stage and presses its keys
//     through the input system, exactly as in a headless autopilot run.
// The demonstration ends, and the return scene loads, at the first key or
// pad press that is not the bot's own, at any pointer or touch press, at the
// game over, by lives or by the clock (3 s after it, so the panel is seen),
// or after kLongest seconds.
// Ending restores the time scale (a pause opened by the player's key would
// otherwise freeze the next scene) and clears AppManager.isPlaying.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/asset_refs.h"
#include "engine/core/object_ref.h"
#include "engine/core/world_system.h"
#include "engine/prefs/preferences.h"

namespace engine {
class InputSystem;
class LeaderboardService;
class Session;
}  // namespace engine

namespace lilyhop {

namespace autopilot {
class Autopilot;
}

class AttractDemo : public engine::WorldSystem {
  public:
    static constexpr double kLongest = 90;       // s of demonstration at most
    static constexpr double kAfterGameOver = 3;  // s the game-over panel shows

    ~AttractDemo() override;

    // Starts a demonstration in `world` (adding the system the first time):
    // loads `stage` at the end of this frame and returns to `back` when it
    // ends. Does nothing while one is already running.
    static void begin(engine::World& world, const std::string& stage, const std::string& back,
                      const engine::TemplateRef& banner);
    // The running demonstration of the world, or nullptr.
    static AttractDemo* running(engine::World& world);

    void lateUpdate(engine::World& world, float dt) override;

  private:
    void start(engine::World& world, const std::string& stage, const std::string& back,
               const engine::TemplateRef& banner);
    void finish(engine::World& world);
    bool gameOverShown(const engine::World& world);

    bool active_ = false;
    std::string stage_, back_;
    engine::ObjectRef banner_;
    std::unique_ptr<autopilot::Autopilot> bot_;
    std::string botKey_;  // the bot's press, to be told apart from the player's
    bool touched_ = false;
    std::uint64_t pointerPresses_ = 0;
    int listener_ = 0;
    engine::InputSystem* input_ = nullptr;  // the world's, where the listener is
    double startedAt_ = 0;                  // unscaled world time
    double gameOverAt_ = -1;                // unscaled world time the game over was first seen
    bool stageReached_ = false;
    engine::Preferences demoPrefs_;
    engine::Preferences* playerPrefs_ = nullptr;
    engine::Session* session_ = nullptr;  // the world's, while the demonstration runs
    engine::LeaderboardService* playerPlatform_ = nullptr;
};

}  // namespace lilyhop
