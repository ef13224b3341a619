#pragma once
// The runners' side of replays: recording every session they play, and
// playing a replay file headless.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/replay_recorder.h"
#include "engine/runtime/run_options.h"

namespace engine {

class AssetLibrary;
class World;
class Session;
struct HeadlessHooks;

// Records the session of a runner: best runs go beside the active stored
// preferences (in memory when they are in memory), the whole session to
// --record FILE. Does nothing while a replay is being played.
class SessionRecording {
  public:
    SessionRecording(World& world, const RunOptions& options, std::uint64_t seed,
                     const std::filesystem::path& assetRoot);
    // Ends the session; returns 0, or 2 when the --record file could not be written.
    int finish();
    ReplayRecorder* recorder() { return recorder_.get(); }

  private:
    std::unique_ptr<ReplayRecorder> recorder_;
};

// The best run of `mode` kept beside the session's stored preferences, if
// there is one (none while the preferences are in memory).
std::optional<std::filesystem::path> keptBestRun(Session& session, const std::string& mode);

// Exit code of a replay that played to its end but did not end as recorded.
inline constexpr int kReplayDoesNotReproduce = 4;

// What re-playing a replay found.
struct ReplayCheck {
    enum class Outcome {
        Reproduces,        // it ended as recorded
        SceneDoesNotLoad,  // its start scene does not load (detail: why)
        Stopped,           // the re-play threw (detail: what)
        OverTime,          // it took longer than the limit
        Differs,           // it played to its end but ended elsewhere (detail: how)
    };
    Outcome outcome = Outcome::Reproduces;
    std::string detail;
    ReplayFinalState final;  // the state the re-play ended in
};

// How long one re-play may take in wall time (replay checks of untrusted files).
struct ReplayCheckLimits {
    std::chrono::steady_clock::duration maxWall = std::chrono::steady_clock::duration::max();
};

// Plays `replay` headless in a world of a session of its own (the stored
// preferences it started with, in memory) and compares its end with the
// recorded one. `setup` runs once the world exists, before the scene loads;
// `atEnd` runs before the world goes (pictures, dumps). Worlds share
// nothing, so checks may run on several threads at once (each with its own
// assets: an AssetLibrary is used by one thread at a time).
ReplayCheck checkReplay(const Replay& replay, AssetLibrary& library,
                        const ReplayCheckLimits& limits = {},
                        const std::function<void(World&)>& setup = {},
                        const std::function<void(World&)>& atEnd = {});

// Plays options.replay headless, then writes --dump and --screenshot as a
// headless run does. Returns 0 when the replay ended as recorded,
// kReplayDoesNotReproduce when it did not (the message names both states and
// both builds), 2 for a file that cannot be read or was changed, 3 when its
// start scene does not load.
int runReplayHeadless(const RunOptions& options, AssetLibrary& library, const HeadlessHooks& hooks);

// Reads a replay file; a file that cannot be used is told on stderr.
std::optional<Replay> readReplayOrSayWhy(const std::string& file);

// Explains why a replay did not reproduce, naming the builds when they differ.
std::string notReproducedMessage(const Replay& replay, const std::string& file,
                                 const std::string& mismatch);

}  // namespace engine
