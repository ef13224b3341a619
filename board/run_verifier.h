#pragma once
// Plays a submitted best-run replay headless with the game's own code and
// tells whether it may be ranked: it must be readable by the game's replay
// reader, come from this build, fit the step and time budget, and end in
// exactly the state it records.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace board {

struct Verdict {
    bool accepted = false;
    // Refused: a code of the service's contract ("unreadable", "unknown-build",
    // "tampered", "over-budget"), then ": " and a line a person can read.
    std::string reason;
    std::string mode;  // arcade, retro or survival; empty when unreadable
    int score = 0;     // the recorded score (the played one when accepted)
};

struct VerifyBudget {
    std::uint64_t maxFrames;            // game frames one run may ask for
    std::chrono::milliseconds maxWall;  // wall time one re-play may take
};

// Loads the game's assets from `assetRoot` (for the calling thread; every
// other thread that verifies loads its own on its first run) and registers
// its components; call once, before verifyRun and before any other thread
// verifies. Throws std::runtime_error naming a broken file.
void initVerifier(const std::filesystem::path& assetRoot, const std::string& build);

// The build this service verifies (replays of any other are refused).
const std::string& verifierBuild();

// The mode and score a replay claims, read without playing it; false when the
// reader refuses it. Safe on any thread.
bool claimedRun(std::string_view bytes, std::string& mode, int& score);

// Re-plays `bytes` in a world and session of its own. Safe to call from
// several threads at once: each re-plays with its own assets.
Verdict verifyRun(std::string_view bytes, const VerifyBudget& budget);

}  // namespace board
