#pragma once
// Which scenes make up a run of each mode and under which stored key the mode
// keeps its best score, read from assets/settings/replays.json:
//
//   {"modes": [{"name": "arcade", "bestKey": "TopScore",
//               "scenes": ["Arcade_*"], "starts": ["Arcade_Stage1"]}]}
//
// A run of a mode goes on while the scenes loaded belong to it ("Name_*"
// matches every scene whose name starts with "Name_"); loading one of its
// `starts` always begins a new run.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ReplayMode {
    std::string name;     // also names the best-run file
    std::string bestKey;  // stored preference holding the mode's best score
    std::vector<std::string> scenes, starts;

    bool includes(const std::string& scene) const;
    bool startsRun(const std::string& scene) const;
};

// Throws std::runtime_error naming the file and the bad member. A missing file
// is an empty table (nothing is kept).
std::vector<ReplayMode> loadReplayModes(const std::filesystem::path& file);
std::vector<ReplayMode> parseReplayModes(const std::string& text, const std::string& label);

// The mode a scene belongs to, or nullptr.
const ReplayMode* modeOfScene(const std::vector<ReplayMode>& modes, const std::string& scene);

// assets/settings/replays.json under an asset root.
std::filesystem::path replayModesFile(const std::filesystem::path& assetRoot);

// Where the best run of a mode is kept: "best-<mode>.replay" in `folder`.
std::filesystem::path bestRunFile(const std::filesystem::path& folder, const std::string& mode);

}  // namespace engine
