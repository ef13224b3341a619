#pragma once
// The runners' side of replays: recording every session they play, and
// playing a replay file headless.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/replay_recorder.h"
#include "engine/runtime/run_options.h"

namespace engine {

class AssetLibrary;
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
