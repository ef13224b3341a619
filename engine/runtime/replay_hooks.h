#pragma once
// What the game tells the engine about its runs, so sessions can be recorded
// and played again without the engine knowing the game: the state a run ends
// in, and how its static state records go back to their program-start values.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/replay_file.h"

namespace engine {

class World;
class Session;
class AssetLibrary;
class Session;

// Fills the final state of a run. Each mode registers its own; the one
// registered under "" serves whole sessions and modes without one. Without
// any, the final state is empty (all zero, no frog).
using FinalStateHook = std::function<ReplayFinalState(World&)>;
void setFinalStateHook(const std::string& mode, FinalStateHook hook);
ReplayFinalState captureFinalState(World& world, const std::string& mode);

// Sets the session's records up for a run that starts in `startScene`: back
// to program-start values, then whatever the start scene needs (a later
// arcade stage started on its own gets a fresh run). Every hook added runs,
// in order, at the start of each run.
using SessionStartHook =
    std::function<void(Session& session, AssetLibrary& library, const std::string& startScene)>;
void addSessionStartHook(SessionStartHook hook);

// Starts a run of `session` the way a fresh program starts one: the
// session's random draws seeded (with `seed`, or the generator's default
// seed), the game's records set up by the start hooks (the world made next
// brings an empty input system of its own). Called by the runners before the
// world exists, so several runs in one session (a replay after play) start
// alike. Returns the seed used.
std::uint64_t beginSession(Session& session, std::optional<std::uint64_t> seed,
                           AssetLibrary& library, const std::string& startScene);

// The version of this build, as replays record it ("dev" until the program sets it).
const std::string& buildVersion();
void setBuildVersion(std::string version);

}  // namespace engine
