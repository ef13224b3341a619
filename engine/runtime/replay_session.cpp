/*
 * Attaches a recorder to the sessions a runner plays, and plays replay files back without a
 * window. For playback, a file is read and parsed, a session of its own is seeded from it, and
 * frames are stepped until the player reports the end. The end state is then compared with the
 * recorded one, and the outcome becomes an exit code and a message. The lookup of a kept best run
 * goes through the same file reader and remembers its answer in the session's app state.
 */
#include "engine/runtime/replay_session.h"

#include <fstream>
#include <iostream>
#include <map>

#include "engine/base/log.h"
#include "engine/components/ui_selection.h"
#include "engine/core/session.h"
#include "engine/data/asset_library.h"
#include "engine/input/input_system.h"
#include "engine/prefs/durable_file.h"
#include "engine/prefs/player_file.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_state.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_player.h"
#include "engine/services/leaderboard_completions.h"

namespace engine {

SessionRecording::SessionRecording(World& world, const RunOptions& options, std::uint64_t seed,
                                   const std::filesystem::path& assetRoot) {
    // With no recorder made, finish() returns 0 and recorder() is null, so the input of a played
    // replay is not recorded again.
    if (!options.replay.empty()) return;
    RecorderSetup setup;
    setup.seed = seed;
    setup.recordFile = options.record;
    try {
        // A failure here is logged and leaves the modes empty. The recorder is still made, so the
        // --record file does not depend on the modes file.
        setup.modes = loadReplayModes(replayModesFile(assetRoot));
    } catch (const std::exception& e) {
        logEngine(std::string("best runs are not kept: ") + e.what());
    }
    // Best runs follow the preferences: beside their file, in memory when they are.
    if (const auto& prefsFile = world.session().preferences().file();
        prefsFile && !world.session().preferences().inMemoryOnly())
        setup.bestRunFolder = folderOf(*prefsFile);
    // The recorder wraps the scene loader the world has at this moment, and takes the first scene
    // loaded afterwards as the session's start scene. The loader must therefore be set before this
    // object is made, and no scene loaded yet.
    recorder_ = std::make_unique<ReplayRecorder>(world, std::move(setup));
}

int SessionRecording::finish() {
    if (!recorder_) return 0;
    std::string error = recorder_->finish();
    // Destroying the recorder puts the wrapped scene loader back and clears its input observer, so
    // the world must still exist here. A second call finds no recorder and returns 0.
    recorder_.reset();
    if (error.empty()) return 0;
    std::cerr << "lilyhop: " << error << "\n";
    // The error text also gathers failed best-run writes from the whole session, so 2 can mean one
    // of those as well as the record file.
    return 2;
}

std::optional<std::filesystem::path> keptBestRun(Session& session, const std::string& mode) {
    const auto& prefsFile = session.preferences().file();
    if (!prefsFile || session.preferences().inMemoryOnly()) return std::nullopt;
    std::filesystem::path file = bestRunFile(folderOf(*prefsFile), mode);
    // Only a file that will play: read and parsed with the player's own
    // limits. The answer is kept while the file's size and time stay the
    // same, so a menu asks the disk, not the parser, each time it opens.
    auto& seen = session.app().seenBestRuns;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    const auto time = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    auto it = seen.find(file);
    if (it == seen.end() || it->second.size != size || it->second.time != time) {
        bool plays = true;
        try {
            (void)readReplayFile(file.string());
        } catch (const std::exception& e) {
            // Kept aside, as every unusable file of the player's is; the next
            // best run of the mode is written fresh.
            plays = false;
            PlayerFile(file, PlayerFileWords{"best-run", "the best " + mode + " run",
                                             "best runs are kept in memory for this run",
                                             "the next best run is kept fresh"})
                .keepUnusable(e.what());
        }
        // A failed parse is remembered like a good one, so an unchanged bad file is not parsed at
        // the next call. The assignment also gives `it` a valid entry when the lookup above found
        // none.
        it = seen.insert_or_assign(file, AppState::SeenBestRun{size, time, plays}).first;
    }
    return it->second.plays ? std::optional(file) : std::nullopt;
}

std::string notReproducedMessage(const Replay& replay, const std::string& file,
                                 const std::string& mismatch) {
    std::string msg = file + ": this replay does not reproduce (" + mismatch + ")";
    if (replay.build != buildVersion())
        msg +=
            "; it was recorded by build " + replay.build + " and this is build " + buildVersion();
    return msg;
}

std::optional<Replay> readReplayOrSayWhy(const std::string& file) {
    try {
        return readReplayFile(file);
    } catch (const std::exception& e) {
        std::cerr << "lilyhop: " << e.what() << "\n";
        return std::nullopt;
    }
}

ReplayCheck checkReplay(const Replay& replay, AssetLibrary& library,
                        const ReplayCheckLimits& limits, const std::function<void(World&)>& setup,
                        const std::function<void(World&)>& atEnd) {
    // These locals are destroyed in reverse order, which the code relies on: the session points at
    // prefs, the world is built on the session, and the player refers to the world.
    Preferences prefs;  // the stored preferences it started with, in memory
    fillPreferences(prefs, replay);
    Session session;  // a replay check has a session of its own
    session.setPreferences(&prefs);
    beginSession(session, replay.seed, library, replay.scene);
    ReplayCheck check;
    World world(session);
    LeaderboardWorldScope leaderboardWorld(world);
    library.attach(world);
    int navigation = UiSelection::connectInput(world);
    if (setup) setup(world);
    // Made after attach and setup, so that it wraps the finished scene loader, and before the load
    // below, so that the start scene passes through it.
    ReplayPlayer player(world, replay);
    bool loaded = true;
    try {
        world.loadSceneNow(replay.scene);
    } catch (const std::exception& e) {
        // This skips the frame loop and atEnd, while the final state is still taken below.
        loaded = false;
        check.outcome = ReplayCheck::Outcome::SceneDoesNotLoad;
        check.detail = e.what();
    }
    // Started after the scene load, so loading time does not count towards maxWall.
    const auto started = std::chrono::steady_clock::now();
    try {
        // The count n selects frames 0, 256, 512 and so on for the clock check, so up to 256
        // frames can run between two looks at the limit.
        for (std::uint64_t n = 0; loaded && player.beforeFrame(); ++n) {
            // The clock is read every 256 frames: cheap, and a frame is far
            // shorter than any sensible limit.
            if ((n & 255) == 0 && std::chrono::steady_clock::now() - started > limits.maxWall) {
                check.outcome = ReplayCheck::Outcome::OverTime;
                break;
            }
            // The step comes from the target rate, not from measured time: at a target of 60 a
            // frame advances 1/60 s however fast the machine runs.
            world.frame(1.0f / static_cast<float>(world.frameRateTarget()));
        }
    } catch (const std::exception& e) {
        check.outcome = ReplayCheck::Outcome::Stopped;
        check.detail = e.what();
    }
    // The outcome starts as Reproduces, so the states are compared only if nothing went wrong
    // earlier. A failed load, a timeout or a throw keeps its own outcome and detail.
    if (check.outcome == ReplayCheck::Outcome::Reproduces && !player.reproduces(check.detail))
        check.outcome = ReplayCheck::Outcome::Differs;
    check.final = player.finalState();
    // Runs after a timeout, a throw or a mismatch too, so the caller can see how far the world
    // got.
    if (loaded && atEnd) atEnd(world);
    world.input().removeRawListener(navigation);
    return check;
}

int runReplayHeadless(const RunOptions& options, AssetLibrary& library,
                      const HeadlessHooks& hooks) {
    std::optional<Replay> read = readReplayOrSayWhy(options.replay);
    if (!read) return 2;
    const Replay& replay = *read;
    // Set to 2 when a screenshot or dump fails, but returned only for a replay that reproduces.
    // The other outcomes return their own codes.
    int code = 0;
    auto atEnd = [&](World& world) {
        if (!options.screenshot.empty()) {
            std::string error;
            if (!hooks.screenshot || !hooks.screenshot(world, options.screenshot, error)) {
                std::cerr << "lilyhop: screenshot " << options.screenshot << " failed\n";
                code = 2;
            }
        }
        if (!options.dump.empty()) {
            std::ofstream out(options.dump, std::ios::binary);
            out << dumpWorldJson(world) << "\n";
            if (!out) code = 2;
        }
    };
    // Empty limits leave maxWall at its maximum, so OverTime cannot occur here and the default
    // case below is reached only by Stopped.
    const ReplayCheck check = checkReplay(replay, library, {}, hooks.setup, atEnd);
    switch (check.outcome) {
        case ReplayCheck::Outcome::Reproduces:
            std::cout << "replay " << options.replay
                      << " reproduces: " << describeFinalState(replay.final) << "\n";
            return code;
        case ReplayCheck::Outcome::SceneDoesNotLoad:
            std::cerr << "lilyhop: " << check.detail << "\n";
            return 3;
        case ReplayCheck::Outcome::Differs:
            std::cerr << "lilyhop: " << notReproducedMessage(replay, options.replay, check.detail)
                      << "\n";
            return kReplayDoesNotReproduce;
        default:  // a throw in the re-play went out of the run before
            std::cerr << "lilyhop: " << check.detail << "\n";
            return kReplayDoesNotReproduce;
    }
}

}  // namespace engine
