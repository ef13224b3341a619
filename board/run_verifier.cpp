// The whole re-play of a submitted run, in one place.
//
// Every re-play has a world and a session of its own (checkReplay), so the
// workers verify side by side. What they share is set once by initVerifier
// and only read afterwards (the build, the mode table, the service
// settings); an asset library is one thread's at a time, so each thread that
// verifies loads the game's assets for itself on its first run.
#include "board/run_verifier.h"

#include <memory>
#include <stdexcept>

#include "engine/components/ui_selection.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/game_assets.h"
#include "engine/runtime/replay_file.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_modes.h"
#include "engine/runtime/replay_player.h"
#include "engine/runtime/replay_session.h"
#include "engine/services/leaderboard_settings.h"
#include "game/register_components.h"
#include "game/services/desktop_services.h"

namespace board {
namespace {

std::filesystem::path gAssetRoot;                          // empty until initVerifier
thread_local std::unique_ptr<engine::GameAssets> tAssets;  // this thread's, made on first use
engine::ServiceSettings gSettings;                         // the game's shipped service settings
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

// The game's assets of the calling thread.
engine::GameAssets& threadAssets() {
    if (!tAssets) tAssets = std::make_unique<engine::GameAssets>(gAssetRoot);
    return *tAssets;
}

// Plays `replay` (already read and checked) in a fresh world.
Verdict playChecked(const engine::Replay& replay, const VerifyBudget& budget) {
    engine::ReplayCheckLimits limits;
    limits.maxWall = budget.maxWall;
    // The game's leaderboard buttons find the session's local board in
    // memory, as in a headless run without stored preferences; nothing is
    // written.
    const engine::ReplayCheck check = engine::checkReplay(
        replay, *threadAssets().library, limits,
        [](engine::World& world) { engine::setServiceSettings(world.session(), gSettings); });
    using Outcome = engine::ReplayCheck::Outcome;
    switch (check.outcome) {
        case Outcome::Reproduces: {
            Verdict verdict;
            verdict.accepted = true;
            verdict.mode = replay.mode;
            verdict.score = check.final.score;
            return verdict;
        }
        case Outcome::SceneDoesNotLoad:
            return refuse("unreadable", "its start scene does not load: " + check.detail, &replay);
        case Outcome::Stopped:
            return refuse("tampered", "the re-play stopped: " + check.detail, &replay);
        case Outcome::OverTime:
            return refuse(
                "over-budget",
                "the re-play took longer than " + std::to_string(budget.maxWall.count()) + " ms",
                &replay);
        case Outcome::Differs:
            break;
    }
    return refuse("tampered", "the re-play does not end as recorded (" + check.detail + ")",
                  &replay);
}

}  // namespace

void initVerifier(const std::filesystem::path& assetRoot, const std::string& build) {
    gBuild = build;
    engine::setBuildVersion(build);
    lilyhop::registerGameComponents();
    tAssets = std::make_unique<engine::GameAssets>(assetRoot);  // a broken file throws here
    gAssetRoot = assetRoot;
    gModes = engine::loadReplayModes(engine::replayModesFile(assetRoot));
    gSettings = engine::loadServiceSettings(lilyhop::DesktopServices::settingsFile(assetRoot));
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
    if (gAssetRoot.empty()) throw std::logic_error("verifyRun before initVerifier");
    return playChecked(replay, budget);
}

}  // namespace board
