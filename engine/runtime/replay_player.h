#pragma once
// Plays a replay into a world: before each frame it makes the recorded
// presses of that frame and feeds its recorded input transitions, and it
// takes the final state on the replay's last frame (just before a scene load
// there, as the recorder did) to compare with the recorded one.
//
// The world must be fresh and its session begun with beginSession(session, replay.seed, library,
// replay.scene) and the replay's stored preferences active; nothing else may feed input.
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/runtime/replay_file.h"

namespace engine {

class ReplayPlayer {
  public:
    // Attach after the world has its scene loader, before the start scene loads.
    ReplayPlayer(World& world, const Replay& replay);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Call right before world.frame(); returns false once the last frame has
    // been played (then run no more frames).
    bool beforeFrame();
    bool done() const { return world_.frameCount() >= replay_.endFrame; }

    // After the last frame: the state the replay ended in, and whether it is
    // the recorded one. `mismatch` describes both when they differ.
    ReplayFinalState finalState();
    bool reproduces(std::string& mismatch);

  private:
    World& world_;
    const Replay& replay_;
    World::SceneLoader wrapped_;
    std::size_t next_ = 0;
    std::optional<ReplayFinalState> final_;
};

// Reads a replay file; throws std::runtime_error naming the file.
Replay readReplayFile(const std::string& file);

// The stored preferences a replay starts with, as an in-memory table.
class Preferences;
void fillPreferences(Preferences& prefs, const Replay& replay);

}  // namespace engine
