/*
 * Turns JSON recipe files into finished audio clips and keeps them in one map keyed by name. The
 * public load calls all lead to loadFiles, which parses each file into a PendingFile, then either
 * takes the clips from a cache or renders them in parallel, and at the end hands them to addAll
 * file by file. Rendering jobs write into slots sized beforehand, while the map changes only on
 * the calling thread once rendering is over. Names are checked as clips go in, so a clash shows up
 * after the synthesis work, not before it.
 */
#include "engine/sound/sound_library.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/base/asset_file.h"
#include "engine/base/parallel.h"
#include "engine/sound/clip_cache.h"
#include "engine/sound/music.h"
#include "engine/sound/soft_clip.h"
#include "engine/sound/synth.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Music is made in pieces of about this many seconds, one per thread.
constexpr double kMusicPieceSeconds = 3.0;
using recipe::Json;

// Reads `file` as JSON, rejecting repeated keys in any object: the parser would
// otherwise keep the last silently, and a copied sound block would vanish unseen.
Json readJsonFile(const fs::path& file) {
    AssetFileRead read = readAssetFile(file);
    if (!read.ok) throw std::runtime_error(read.error);
    const std::string& text = read.bytes;

    // One set of keys per object still open, innermost last. Two sounds may each have a "loop" key
    // because each object gets its own set, while {"a": 1, "a": 2} throws.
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
        // True keeps the parsed value; false would make the parser drop it from the result.
        return true;
    };
    // A repeated key throws std::runtime_error from the callback, which is not a parse_error, so
    // it passes this handler with its own message intact.
    try {
        return Json::parse(text, callback);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(file.string() + ": bad JSON: " + e.what());
    }
}

std::vector<fs::path> jsonFilesIn(const fs::path& folder) {
    // With an error_code, is_directory returns false instead of throwing, so a missing path and a
    // failed query both end in the message below.
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw std::runtime_error(folder.string() + ": not a folder");
    return listAssetFiles(folder, ".json");
}

}  // namespace

// One file read and parsed, its clips still to be made.
struct SoundLibrary::PendingFile {
    fs::path file;
    std::vector<std::pair<std::string, SoundRecipe>> recipes;  // a sound file
    // Whether this is set decides how the file is treated in every later step: set means one clip
    // made from pieces, unset means one clip per recipe.
    std::optional<MusicTrack> track;                           // a music file
    // Sound files get one empty slot per recipe at parse time; music leaves this empty until its
    // pieces are summed.
    std::vector<AudioClip> clips;
    std::vector<MusicPiece> pieces;            // a music track cut into pieces
    std::vector<std::vector<float>> rendered;  // one buffer per piece, summed afterwards
};

// Works in two passes: the first only compares, the second moves the clips over. When it returns
// false, `pending` is unchanged and loadFiles can go on to synthesize from it.
bool SoundLibrary::takeFromCache(std::vector<PendingFile>& pending, const fs::path& cache) {
    std::vector<AudioClip> cached;
    if (!readClipCache(cache, cached)) return false;
    // The cache must hold exactly the clips these files make, in this order.
    std::size_t next = 0;
    for (const PendingFile& p : pending) {
        const std::size_t n = p.track ? 1 : p.recipes.size();
        for (std::size_t i = 0; i < n; ++i, ++next) {
            if (next >= cached.size()) return false;
            // Music is named after its file, so theme.json must match a clip called "theme";
            // sounds carry the names from their recipes.
            const std::string& want = p.track ? p.file.stem().string() : p.recipes[i].first;
            if (cached[next].name != want) return false;
            if (p.track && cached[next].samples.size() != musicFrames(*p.track)) return false;
        }
    }
    // Clips left over mean the cache holds more than these files make, so it is refused as well.
    if (next != cached.size()) return false;
    next = 0;
    for (PendingFile& p : pending) {
        // Drops the empty slots loadFiles made for sound files; otherwise the cached clips would
        // land behind them.
        p.clips.clear();
        const std::size_t n = p.track ? 1 : p.recipes.size();
        for (std::size_t i = 0; i < n; ++i) p.clips.push_back(std::move(cached[next++]));
    }
    return true;
}

void SoundLibrary::loadFiles(const std::vector<fs::path>& soundFiles,
                             const std::vector<fs::path>& musicFiles, const fs::path& cacheFolder) {
    // Parse in order; a bad file stops the load there, after the files before
    // it are added (as loading them one by one would).
    std::vector<PendingFile> pending;
    // Kept until the end so the files before the bad one are still rendered and added. If one of
    // those has a name already in the library, addAll throws that error first and this one is not
    // reported.
    std::exception_ptr parseError;
    try {
        for (const fs::path& file : soundFiles) {
            PendingFile p{file};
            // parseSoundFile returns a map, so recipes come in name order rather than file order.
            // The cache is written and compared in this same order.
            for (auto& [name, recipe] : parseSoundFile(readJsonFile(file), file.string()))
                p.recipes.emplace_back(name, recipe);
            p.clips.resize(p.recipes.size());
            pending.push_back(std::move(p));
        }
        for (const fs::path& file : musicFiles) {
            PendingFile p{file};
            p.track = parseMusicFile(readJsonFile(file), file.string());
            // Cutting the track lets one long piece of music spread over several jobs.
            p.pieces = musicPieces(*p.track, kMusicPieceSeconds);
            p.rendered.resize(p.pieces.size());
            pending.push_back(std::move(p));
        }
    } catch (...) {
        parseError = std::current_exception();
    }

    fs::path cache;
    // After a parse error the cache is neither read nor written, since `pending` then holds fewer
    // files than the key would be made from.
    if (!cacheFolder.empty() && !parseError) {
        std::vector<fs::path> all = soundFiles;
        all.insert(all.end(), musicFiles.begin(), musicFiles.end());
        // An empty key leaves `cache` empty, which turns off both the read below and the write
        // after rendering.
        if (std::string key = clipCacheKey(all); !key.empty())
            cache = cacheFolder / ("sounds-" + key + ".bin");
    }
    if (!cache.empty() && takeFromCache(pending, cache)) {
        for (PendingFile& p : pending) addAll(std::move(p.clips), p.file);
        return;
    }

    // Every sound clip and every music piece is one job.
    struct Job {
        // Points into `pending`, which must not grow or shrink while jobs exist.
        PendingFile* file;
        std::size_t index;
    };
    std::vector<Job> jobs;
    // For example, a file with 5 sounds and a track cut into 4 pieces give 9 jobs.
    for (PendingFile& p : pending) {
        std::size_t n = p.track ? p.pieces.size() : p.recipes.size();
        for (std::size_t i = 0; i < n; ++i) jobs.push_back({&p, i});
    }
    parallelFor(jobs.size(), [&](std::size_t j) {
        // Each job writes just its own element of `rendered` or `clips`, so jobs need no lock
        // between them.
        PendingFile& p = *jobs[j].file;
        const std::size_t i = jobs[j].index;
        if (p.track) {
            const MusicPiece& piece = p.pieces[i];
            p.rendered[i].assign(piece.endFrame - piece.firstFrame, 0.0f);
            addMusicPiece(*p.track, piece, p.rendered[i]);
        } else {
            p.clips[i] = synthesizeClip(p.recipes[i].first, p.recipes[i].second);
        }
    });
    for (PendingFile& p : pending) {
        if (p.track) {
            AudioClip clip;
            clip.name = p.file.stem().string();
            clip.loops = p.track->loop;
            clip.samples.assign(musicFrames(*p.track), 0.0f);
            for (std::size_t i = 0; i < p.pieces.size(); ++i) {
                const std::size_t first = p.pieces[i].firstFrame;
                const std::vector<float>& piece = p.rendered[i];
                // Samples past the end of the track are cut off: in a 100-frame track, a 20-sample
                // piece starting at frame 90 adds its first 10.
                for (std::size_t k = 0; k < piece.size() && first + k < clip.samples.size(); ++k)
                    clip.samples[first + k] += piece[k];
            }
            // Saturation waits until all pieces are summed. The curve is not linear, so clipping
            // each piece alone could make the result depend on where the track was cut.
            for (float& s : clip.samples) s = softClip(s);
            p.clips.push_back(std::move(clip));
        }
    }
    if (!cache.empty()) {
        std::vector<const AudioClip*> made;
        for (const PendingFile& p : pending)
            for (const AudioClip& c : p.clips) made.push_back(&c);
        // Must come before addAll takes the clips away, or the pointers in `made` would refer to
        // destroyed clips.
        writeClipCache(cache, made);
    }
    for (PendingFile& p : pending) addAll(std::move(p.clips), p.file);
    if (parseError) std::rethrow_exception(parseError);
}

void SoundLibrary::loadFolders(const fs::path& soundFolder, const fs::path& musicFolder,
                               const fs::path& cacheFolder) {
    // Both folders are listed before any file is opened, so if either is missing nothing is added.
    loadFiles(jsonFilesIn(soundFolder), jsonFilesIn(musicFolder), cacheFolder);
}

// No cache folder is passed here or in the three loaders below, so their clips are synthesized on
// every call.
void SoundLibrary::loadSoundFolder(const fs::path& folder) {
    loadFiles(jsonFilesIn(folder), {});
}

void SoundLibrary::loadMusicFolder(const fs::path& folder) {
    loadFiles({}, jsonFilesIn(folder));
}

void SoundLibrary::loadSoundFile(const fs::path& file) {
    loadFiles({file}, {});
}

void SoundLibrary::loadMusicFile(const fs::path& file) {
    loadFiles({}, {file});
}

void SoundLibrary::add(AudioClip clip) {
    if (clip.name.empty()) throw std::runtime_error("sound library: a clip has no name");
    if (clips_.contains(clip.name))
        throw std::runtime_error("sound library: duplicate name '" + clip.name + "'");
    // The key is a separate copy, so it does not depend on `clip`, which is moved in the same
    // call.
    std::string name = clip.name;
    clips_.emplace(std::move(name), std::move(clip));
}

// Checks every name before adding the first clip, so a clash leaves the library as it was. Names
// within one call are not compared with each other; they are distinct because they come from the
// keys of a map or from a single track.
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
    // The map's std::less<> comparator allows lookup by string_view without building a
    // std::string.
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> result;
    for (const auto& [name, clip] : clips_) result.push_back(name);
    return result;
}

}  // namespace engine
