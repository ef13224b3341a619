#pragma once
// Every sound and music track of the game, synthesized from recipe files at start-up
// and looked up by name.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/clip.h"

namespace engine {

class SoundLibrary {
  public:
    // Loads every *.json in `folder` (in name order) as a sound file (see synth.h);
    // each file may hold many sounds.
    void loadSoundFolder(const std::filesystem::path& folder);
    // Loads every *.json in `folder` as a music file (see music.h); each track is
    // named after its file without the extension.
    void loadMusicFolder(const std::filesystem::path& folder);

    // Both folders at once: every clip and every music channel is synthesized
    // on its own thread, which is most of the game's start-up time. The result
    // is what loadSoundFolder then loadMusicFolder give. With a cache folder,
    // clips made before from the same files by the same executable are read
    // from there instead (clip_cache.h), and new ones are written there.
    void loadFolders(const std::filesystem::path& soundFolder,
                     const std::filesystem::path& musicFolder,
                     const std::filesystem::path& cacheFolder = {});

    void loadSoundFile(const std::filesystem::path& file);
    void loadMusicFile(const std::filesystem::path& file);

    // Adds a ready-made clip (tests, generated sounds).
    void add(AudioClip clip);

    // All loads throw std::runtime_error naming the file and, where it applies, the
    // sound and the bad value: unreadable file or folder, bad JSON, a repeated key,
    // bad recipe or note text, or a name already in the library (sounds and music
    // share one set of names). A file that fails adds nothing.

    // The clip called `name`, or nullptr. The pointer stays valid for the library's
    // lifetime (clips are never removed or moved).
    const AudioClip* find(std::string_view name) const;

    std::vector<std::string> names() const;  // sorted
    std::size_t size() const { return clips_.size(); }

  private:
    struct PendingFile;
    void loadFiles(const std::vector<std::filesystem::path>& soundFiles,
                   const std::vector<std::filesystem::path>& musicFiles,
                   const std::filesystem::path& cacheFolder = {});
    static bool takeFromCache(std::vector<PendingFile>& pending,
                              const std::filesystem::path& cache);
    void addAll(std::vector<AudioClip> clips, const std::filesystem::path& file);

    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace engine
