/*
 * Keeps the hooks the game registers and the build version in storage shared by the whole program.
 * beginSession runs the start hooks before a run, and captureFinalState asks the hook of the run's
 * mode when its result is wanted.
 */
#include "engine/runtime/replay_hooks.h"

#include <map>
#include <vector>

#include "engine/core/session.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

// Created on first call, so a hook can be registered even while other static objects are still
// being set up.
std::map<std::string, FinalStateHook>& finalHooks() {
    static std::map<std::string, FinalStateHook> hooks;
    return hooks;
}

std::vector<SessionStartHook>& startHooks() {
    static std::vector<SessionStartHook> hooks;
    return hooks;
}

std::string& version() {
    static std::string v = "dev";
    return v;
}

}  // namespace

void setFinalStateHook(const std::string& mode, FinalStateHook hook) {
    finalHooks()[mode] = std::move(hook);
}

ReplayFinalState captureFinalState(World& world, const std::string& mode) {
    auto& hooks = finalHooks();
    auto it = hooks.find(mode);
    // A mode without a hook falls back to the one under the empty name.
    if (it == hooks.end()) it = hooks.find("");
    return it != hooks.end() && it->second ? it->second(world) : ReplayFinalState{};
}

void addSessionStartHook(SessionStartHook hook) {
    startHooks().push_back(std::move(hook));
}

std::uint64_t beginSession(Session& session, std::optional<std::uint64_t> seed,
                           AssetLibrary& library, const std::string& startScene) {
    const std::uint64_t used = seed.value_or(kDefaultRandomSeed);
    // Seeded before the hooks run, so random draws made inside a hook repeat with the same seed.
    session.random().seed(used);
    for (const auto& hook : startHooks()) hook(session, library, startScene);
    return used;
}

const std::string& buildVersion() {
    return version();
}
void setBuildVersion(std::string v) {
    version() = std::move(v);
}

}  // namespace engine
