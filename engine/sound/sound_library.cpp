#include "engine/sound/sound_library.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/sound/music.h"
#include "engine/sound/synth.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using recipe::Json;

// Reads `file` as JSON, rejecting repeated keys in any object: the parser would
// otherwise keep the last silently, and a copied sound block would vanish unseen.
Json readJsonFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open file");
    std::stringstream text;
    text << in.rdbuf();

    std::vector<std::set<std::string>> keysPerObject;
    auto callback = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            keysPerObject.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            keysPerObject.pop_back();
        } else if (event == Json::parse_event_t::key && !keysPerObject.empty()) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (!keysPerObject.back().insert(key).second)
                throw std::runtime_error(file.string() + ": key '" + key + "' appears twice");
        }
        return true;
    };
    try {
        return Json::parse(text.str(), callback);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(file.string() + ": bad JSON: " + e.what());
    }
}

std::vector<fs::path> jsonFilesIn(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw std::runtime_error(folder.string() + ": not a folder");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (error)
        throw std::runtime_error(folder.string() + ": cannot list folder: " + error.message());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void SoundLibrary::loadSoundFolder(const fs::path& folder) {
    for (const fs::path& file : jsonFilesIn(folder)) loadSoundFile(file);
}

void SoundLibrary::loadMusicFolder(const fs::path& folder) {
    for (const fs::path& file : jsonFilesIn(folder)) loadMusicFile(file);
}

void SoundLibrary::loadSoundFile(const fs::path& file) {
    auto recipes = parseSoundFile(readJsonFile(file), file.string());
    std::vector<AudioClip> clips;
    for (const auto& [name, recipe] : recipes) clips.push_back(synthesizeClip(name, recipe));
    addAll(std::move(clips), file);
}

void SoundLibrary::loadMusicFile(const fs::path& file) {
    MusicTrack track = parseMusicFile(readJsonFile(file), file.string());
    std::vector<AudioClip> clips;
    clips.push_back(renderMusicClip(file.stem().string(), track));
    addAll(std::move(clips), file);
}

void SoundLibrary::add(AudioClip clip) {
    if (clip.name.empty()) throw std::runtime_error("sound library: a clip has no name");
    if (clips_.contains(clip.name))
        throw std::runtime_error("sound library: duplicate name '" + clip.name + "'");
    std::string name = clip.name;
    clips_.emplace(std::move(name), std::move(clip));
}

void SoundLibrary::addAll(std::vector<AudioClip> clips, const fs::path& file) {
    for (const AudioClip& clip : clips)
        if (clips_.contains(clip.name))
            throw std::runtime_error(file.string() + ": duplicate name '" + clip.name +
                                     "' (already loaded from another file)");
    for (AudioClip& clip : clips) {
        std::string name = clip.name;
        clips_.emplace(std::move(name), std::move(clip));
    }
}

const AudioClip* SoundLibrary::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> result;
    for (const auto& [name, clip] : clips_) result.push_back(name);
    return result;
}

}  // namespace engine
