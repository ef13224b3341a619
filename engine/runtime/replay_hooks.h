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

// Fills the final state of a run. Each mode registers its own; the one
// registered under "" serves whole sessions and modes without one. Without
// any, the final state is empty (all zero, no frog).
using FinalStateHook = std::function<ReplayFinalState(World&)>;
void setFinalStateHook(const std::string& mode, FinalStateHook hook);
ReplayFinalState captureFinalState(World& world, const std::string& mode);

// Puts a family of static records back to program-start values. Every hook
// added runs at the start of each session.
void addSessionResetHook(std::function<void()> hook);

// Starts a session the way a fresh program starts one: the random draws
// seeded (with `seed`, or the generator's default seed), the input system
// empty, the game's records reset. In a fresh process this changes nothing;
// it lets several sessions in one process (a replay after play) start alike.
// Returns the seed used.
std::uint64_t beginSession(std::optional<std::uint64_t> seed);

// The version of this build, as replays record it ("dev" until the program sets it).
const std::string& buildVersion();
void setBuildVersion(std::string version);

}  // namespace engine
