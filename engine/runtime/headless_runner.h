#pragma once
// Runs a scene with no window and no sound, game frames back to back at the
// scene's frame-rate target, for tests and for people without a screen.
// Scripted input (script.h) is fed through the same input system that real
// devices use; the dump and the trace show what happened.
#include <functional>
#include <string>

#include "engine/runtime/run_options.h"

namespace engine {

class World;
class AssetLibrary;
class Session;

struct HeadlessHooks {
    // Called once the world exists, before the scene loads (add systems).
    std::function<void(World&)> setup;
    // Saves a picture of the current frame; empty when pictures are not available.
    std::function<bool(World&, const std::string& file, std::string& error)> screenshot;
    // Called after every frame (the autopilot looks and presses here).
    std::function<void(World&)> afterFrame;
    // Called at the end of the run, before the dump (summary lines).
    std::function<void(World&)> finish;
};

// Returns the process exit code: 0 ran to the end, 2 bad script or files,
// 3 the first scene failed to load. The world is made in `session` (the
// application's); without one, the run has a session of its own.
int runHeadless(const RunOptions& options, AssetLibrary& library, const HeadlessHooks& hooks,
                Session& session);
int runHeadless(const RunOptions& options, AssetLibrary& library, const HeadlessHooks& hooks);

// Writes the dump JSON (state records, stored preferences, every live object).
std::string dumpWorldJson(World& world);

}  // namespace engine
