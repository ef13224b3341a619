// The whole re-play of a submitted run, in one place.
//
// The engine and the game still keep process-wide state that one world's
// session uses: the active preferences, the input system, the random draws
// seeded by beginSession, the game's static run records reset by the session
// hooks, and the scene loader's library attachment. Two worlds played at once
// would share and corrupt all of it, so every verifyRun holds kWorldLock for
// the whole re-play. When worlds own their sessions, the lock can go and the
// workers verify side by side.
#include "board/run_verifier.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/components/ui_selection.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/replay_file.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_modes.h"
#include "engine/runtime/replay_player.h"
#include "game/register_components.h"
#include "game/services/desktop_services.h"

namespace board {
namespace {

std::mutex kWorldLock;  // one world at a time in this process (see the top of this file)
std::unique_ptr<engine::GameAssets> gAssets;
std::unique_ptr<lilyhop::DesktopServices> gServices;
std::string gBuild;
std::vector<engine::ReplayMode> gModes;  // the game's table of which scenes make a run of a mode

bool rankedMode(const std::string& mode) {
    return mode == "arcade" || mode == "retro" || mode == "survival";
}

Verdict refuse(std::string code, const std::string& detail, const engine::Replay* replay) {
    Verdict v;
    v.reason = std::move(code) + ": " + detail;
    if (replay) {
        v.mode = replay->mode;
        v.score = replay->final.score;
    }
    return v;
}

// Plays `replay` (already read and checked) in a fresh world; the caller holds kWorldLock.
Verdict playChecked(const engine::Replay& replay, const VerifyBudget& budget) {
    engine::AssetLibrary& library = *gAssets->library;
    engine::Preferences prefs;  // the stored preferences it started with, in memory
    engine::fillPreferences(prefs, replay);
    Verdict verdict;
    engine::Session session;
    session.setPreferences(&prefs);
    engine::beginSession(session, replay.seed, library, replay.scene);
    {
        engine::World world(session);
        library.attach(world);
        int navigation = engine::UiSelection::connectInput();
        engine::ReplayPlayer player(world, replay);
        const auto started = std::chrono::steady_clock::now();
        bool loaded = true, overTime = false;
        try {
            world.loadSceneNow(replay.scene);
        } catch (const std::exception& e) {
            loaded = false;
            verdict = refuse("unreadable",
                             std::string("its start scene does not load: ") + e.what(), &replay);
        }
        std::string failed;
        try {
            for (std::uint64_t n = 0; loaded && player.beforeFrame(); ++n) {
                // The clock is read every 256 frames: cheap, and a frame is
                // far shorter than the budget's grain.
                if ((n & 255) == 0 && std::chrono::steady_clock::now() - started > budget.maxWall) {
                    overTime = true;
                    break;
                }
                world.frame(1.0f / static_cast<float>(world.frameRateTarget()));
            }
        } catch (const std::exception& e) {
            failed = e.what();
        }
        std::string mismatch;
        if (!loaded) {
        } else if (!failed.empty()) {
            verdict = refuse("tampered", "the re-play stopped: " + failed, &replay);
        } else if (overTime) {
            verdict = refuse(
                "over-budget",
                "the re-play took longer than " + std::to_string(budget.maxWall.count()) + " ms",
                &replay);
        } else if (!player.reproduces(mismatch)) {
            verdict = refuse("tampered", "the re-play does not end as recorded (" + mismatch + ")",
                             &replay);
        } else {
            verdict.accepted = true;
            verdict.mode = replay.mode;
            verdict.score = player.finalState().score;
        }
        engine::inputSystem().removeRawListener(navigation);
    }
    engine::inputSystem().reset();
    return verdict;
}

}  // namespace

void initVerifier(const std::filesystem::path& assetRoot, const std::string& build) {
    std::lock_guard lock(kWorldLock);
    gBuild = build;
    engine::setBuildVersion(build);
    lilyhop::registerGameComponents();
    gAssets = std::make_unique<engine::GameAssets>(assetRoot);
    gModes = engine::loadReplayModes(engine::replayModesFile(assetRoot));
    // The game's leaderboard buttons find a local board in memory, as in a
    // headless run without stored preferences; nothing is written.
    gServices = std::make_unique<lilyhop::DesktopServices>(gAssets->library->root(), std::nullopt);
}

const std::string& verifierBuild() {
    return gBuild;
}

bool claimedRun(std::string_view bytes, std::string& mode, int& score) {
    if (bytes.size() > engine::kMaxReplayBytes) return false;
    try {
        engine::Replay replay = engine::parseReplay(std::string(bytes), "run");
        mode = replay.mode;
        score = replay.final.score;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Verdict verifyRun(std::string_view bytes, const VerifyBudget& budget) {
    if (bytes.size() > engine::kMaxReplayBytes)
        return refuse("too-big",
                      "larger than " + std::to_string(engine::kMaxReplayBytes) + " bytes", nullptr);
    engine::Replay replay;
    try {
        replay = engine::parseReplay(std::string(bytes), "run");
    } catch (const std::exception& e) {
        return refuse("unreadable", e.what(), nullptr);
    }
    if (!rankedMode(replay.mode))
        return refuse("unreadable",
                      "not a best run of arcade, retro or survival (mode \"" + replay.mode + "\")",
                      &replay);
    if (replay.build != gBuild)
        return refuse(
            "unknown-build",
            "recorded by build " + replay.build + "; this service verifies build " + gBuild,
            &replay);
    // A run ends in a scene of its mode (the re-play checks the recorded one
    // is where it ends): a run of another mode or a test scene passed off as
    // a ranked mode ends elsewhere.
    const engine::ReplayMode* mode = nullptr;
    for (const auto& m : gModes)
        if (m.name == replay.mode) mode = &m;
    if (!mode || !mode->includes(replay.final.stage))
        return refuse("tampered",
                      "it claims mode " + replay.mode + " but ends in " + replay.final.stage,
                      &replay);
    if (replay.endFrame > budget.maxFrames)
        return refuse("over-budget",
                      std::to_string(replay.endFrame) + " frames, more than the " +
                          std::to_string(budget.maxFrames) + " one run may play",
                      &replay);
    std::lock_guard lock(kWorldLock);
    if (!gAssets) throw std::logic_error("verifyRun before initVerifier");
    return playChecked(replay, budget);
}

}  // namespace board
