/*
 * Reads the table that groups scenes into modes and finds the mode of a scene. loadReplayModes
 * passes the file's text to parseReplayModes, which throws on the first unknown member or wrong
 * type. Order in the table matters, because modeOfScene returns the first mode that includes the
 * scene. Its pointer leads into the caller's vector, so it lasts only while that vector is
 * unchanged.
 */
#include "engine/runtime/replay_modes.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/prefs/durable_file.h"

namespace engine {
namespace {

// A trailing star compares only what stands before it: "Arcade_*" checks 7 characters, so
// "Arcade_Stage2" matches and "Arcade" does not. A star elsewhere is an ordinary character.
bool matches(const std::string& pattern, const std::string& scene) {
    if (!pattern.empty() && pattern.back() == '*')
        return scene.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == scene;
}

// bestRunFile puts the name into a file name, so slashes, dots and spaces are refused. The cast is
// needed because isalnum is undefined for negative char values.
bool plainName(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

}  // namespace

bool ReplayMode::includes(const std::string& scene) const {
    for (const auto& p : scenes)
        if (matches(p, scene)) return true;
    // A start scene belongs to the mode even when no pattern in scenes covers it.
    return startsRun(scene);
}

bool ReplayMode::startsRun(const std::string& scene) const {
    for (const auto& p : starts)
        if (matches(p, scene)) return true;
    return false;
}

std::vector<ReplayMode> parseReplayModes(const std::string& text, const std::string& label) {
    auto fail = [&](const std::string& why) -> void {
        throw std::runtime_error(label + ": " + why);
    };
    // The flags turn parse exceptions off and allow comments in the file; bad JSON then arrives as
    // a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object()) fail("not a JSON object");
    std::vector<ReplayMode> modes;
    for (auto& [key, value] : doc.items())
        if (key != "modes") fail("unknown member " + key);
    // Unknown members were refused first, so a misspelt "modes" is not taken for an empty table.
    if (!doc.contains("modes")) return modes;
    if (!doc["modes"].is_array()) fail("modes: expected a list");
    for (std::size_t i = 0; i < doc["modes"].size(); ++i) {
        const auto& m = doc["modes"][i];
        const std::string where = "modes[" + std::to_string(i) + "]";
        if (!m.is_object()) fail(where + ": expected an object");
        ReplayMode mode;
        for (auto& [key, value] : m.items()) {
            if (key == "name" || key == "bestKey") {
                if (!value.is_string()) fail(where + "." + key + ": expected a string");
                (key == "name" ? mode.name : mode.bestKey) = value.get<std::string>();
            } else if (key == "scenes" || key == "starts") {
                if (!value.is_array()) fail(where + "." + key + ": expected a list of scene names");
                for (const auto& s : value) {
                    if (!s.is_string())
                        fail(where + "." + key + ": expected a list of scene names");
                    (key == "scenes" ? mode.scenes : mode.starts).push_back(s.get<std::string>());
                }
            } else {
                fail(where + ": unknown member " + key);
            }
        }
        // Also catches a missing name, which is still empty here.
        if (!plainName(mode.name))
            fail(where + ".name: letters, digits, '_' and '-' only: \"" + mode.name + "\"");
        if (mode.bestKey.empty()) fail(where + ".bestKey: missing");
        for (const auto& other : modes)
            if (other.name == mode.name) fail(where + ".name: " + mode.name + " is listed twice");
        modes.push_back(std::move(mode));
    }
    return modes;
}

std::vector<ReplayMode> loadReplayModes(const std::filesystem::path& file) {
    SmallFileRead read = readSmallFile(file);
    if (read.status == SmallFileRead::Status::Missing) return {};
    // A failed read throws, so it is not mistaken for a table without modes.
    if (read.status == SmallFileRead::Status::Failed) throw std::runtime_error(read.error);
    return parseReplayModes(read.contents, file.string());
}

const ReplayMode* modeOfScene(const std::vector<ReplayMode>& modes, const std::string& scene) {
    for (const auto& m : modes)
        if (m.includes(scene)) return &m;
    return nullptr;
}

std::filesystem::path replayModesFile(const std::filesystem::path& assetRoot) {
    return assetRoot / "settings" / "replays.json";
}

std::filesystem::path bestRunFile(const std::filesystem::path& folder, const std::string& mode) {
    return folder / ("best-" + mode + ".replay");
}

}  // namespace engine
