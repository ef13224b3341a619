#include "engine/runtime/replay_session.h"

#include <fstream>
#include <iostream>
#include <map>

#include "engine/base/log.h"
#include "engine/components/ui_selection.h"
#include "engine/data/asset_library.h"
#include "engine/input/input_system.h"
#include "engine/prefs/durable_file.h"
#include "engine/prefs/player_file.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_player.h"
#include "engine/services/leaderboard_completions.h"

namespace engine {

SessionRecording::SessionRecording(World& world, const RunOptions& options, std::uint64_t seed,
                                   const std::filesystem::path& assetRoot) {
    if (!options.replay.empty()) return;
    RecorderSetup setup;
    setup.seed = seed;
    setup.recordFile = options.record;
    try {
        setup.modes = loadReplayModes(replayModesFile(assetRoot));
    } catch (const std::exception& e) {
        logEngine(std::string("best runs are not kept: ") + e.what());
    }
    // Best runs follow the preferences: beside their file, in memory when they are.
    if (const auto& prefsFile = activePreferences().file();
        prefsFile && !activePreferences().inMemoryOnly())
        setup.bestRunFolder = folderOf(*prefsFile);
    recorder_ = std::make_unique<ReplayRecorder>(world, std::move(setup));
}

int SessionRecording::finish() {
    if (!recorder_) return 0;
    std::string error = recorder_->finish();
    recorder_.reset();
    if (error.empty()) return 0;
    std::cerr << "lilyhop: " << error << "\n";
    return 2;
}

std::optional<std::filesystem::path> keptBestRun(const std::string& mode) {
    const auto& prefsFile = activePreferences().file();
    if (!prefsFile || activePreferences().inMemoryOnly()) return std::nullopt;
    std::filesystem::path file = bestRunFile(folderOf(*prefsFile), mode);
    // Only a file that will play: read and parsed with the player's own
    // limits. The answer is kept while the file's size and time stay the
    // same, so a menu asks the disk, not the parser, each time it opens.
    struct Seen {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        bool plays = false;
    };
    static std::map<std::filesystem::path, Seen> seen;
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
        it = seen.insert_or_assign(file, Seen{size, time, plays}).first;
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

int runReplayHeadless(const RunOptions& options, AssetLibrary& library,
                      const HeadlessHooks& hooks) {
    std::optional<Replay> read = readReplayOrSayWhy(options.replay);
    if (!read) return 2;
    const Replay& replay = *read;
    Preferences prefs;  // the stored preferences it started with, in memory
    fillPreferences(prefs, replay);
    Preferences* before = &activePreferences();
    setActivePreferences(&prefs);

    beginSession(replay.seed, library, replay.scene);
    int code = 0;
    {
        World world;
        LeaderboardWorldScope leaderboardWorld(world);
        library.attach(world);
        int navigation = UiSelection::connectInput(world);
        if (hooks.setup) hooks.setup(world);
        ReplayPlayer player(world, replay);
        try {
            world.loadSceneNow(replay.scene);
        } catch (const std::exception& e) {
            std::cerr << "lilyhop: " << e.what() << "\n";
            code = 3;
        }
        while (code == 0 && player.beforeFrame())
            world.frame(1.0f / static_cast<float>(world.frameRateTarget()));
        std::string mismatch;
        if (code == 0 && !player.reproduces(mismatch)) {
            std::cerr << "lilyhop: " << notReproducedMessage(replay, options.replay, mismatch)
                      << "\n";
            code = kReplayDoesNotReproduce;
        }
        if (code == 0)
            std::cout << "replay " << options.replay
                      << " reproduces: " << describeFinalState(replay.final) << "\n";
        if (code != 3 && !options.screenshot.empty()) {
            std::string error;
            if (!hooks.screenshot || !hooks.screenshot(world, options.screenshot, error)) {
                std::cerr << "lilyhop: screenshot " << options.screenshot << " failed\n";
                if (code == 0) code = 2;
            }
        }
        if (!options.dump.empty()) {
            std::ofstream out(options.dump, std::ios::binary);
            out << dumpWorldJson(world) << "\n";
            if (!out && code == 0) code = 2;
        }
        world.input().removeRawListener(navigation);
    }
    setActivePreferences(before);
    return code;
}

}  // namespace engine
