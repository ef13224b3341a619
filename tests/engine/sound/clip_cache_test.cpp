// The cache of synthesized clips: a second load from it gives the same clips;
// a changed recipe, a damaged or foreign cache file is never used.
#include "engine/sound/clip_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/sound/sound_library.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;

constexpr const char* kSounds = R"({"sounds": {
  "beep": {"layers": [{"wave": "square", "freq": 880, "duration": 0.1}]},
  "buzz": {"loop": true, "layers": [{"wave": "noise", "freq": 300, "duration": 0.05}]}}})";
constexpr const char* kTune = R"({"tempo": 120, "channels": [
  {"instrument": {"wave": "triangle"}, "notes": "C4 1/4, E4 1/4, G4 1/2"}]})";

std::vector<std::filesystem::path> cacheFiles(const TempFolder& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        files.push_back(e.path());
    return files;
}

TEST(ClipCache, SecondLoadReadsTheSameClipsAndChangesMakeANewFile) {
    TempFolder sounds, music, cache;
    sounds.write("fx.json", kSounds);
    music.write("tune.json", kTune);
    SoundLibrary made, cached, plain;
    made.loadFolders(sounds.path(), music.path(), cache.path());
    ASSERT_EQ(cacheFiles(cache).size(), 1u);
    cached.loadFolders(sounds.path(), music.path(), cache.path());
    plain.loadFolders(sounds.path(), music.path());
    for (const char* name : {"beep", "buzz", "tune"}) {
        ASSERT_NE(cached.find(name), nullptr) << name;
        EXPECT_EQ(cached.find(name)->samples, plain.find(name)->samples) << name;
        EXPECT_EQ(cached.find(name)->loops, plain.find(name)->loops) << name;
    }

    // A damaged cache is ignored and the clips are made again.
    const auto file = cacheFiles(cache)[0];
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    SoundLibrary afterDamage;
    afterDamage.loadFolders(sounds.path(), music.path(), cache.path());
    EXPECT_EQ(afterDamage.find("tune")->samples, plain.find("tune")->samples);

    // A changed recipe is a new key: a new file, which replaces the old one.
    sounds.write("fx.json",
                 std::string(kSounds).replace(std::string(kSounds).find("880"), 3, "440"));
    SoundLibrary changed;
    changed.loadFolders(sounds.path(), music.path(), cache.path());
    ASSERT_EQ(cacheFiles(cache).size(), 1u);
    EXPECT_NE(cacheFiles(cache)[0], file);
    EXPECT_NE(changed.find("beep")->samples, plain.find("beep")->samples);
}

TEST(ClipCache, ACacheWithOtherClipsIsNotTaken) {
    TempFolder sounds, music, cache;
    sounds.write("fx.json", kSounds);
    music.write("tune.json", kTune);
    // A file under the right name holding other clips (a hash collision, or a stray file).
    std::vector<std::filesystem::path> files{sounds.path() / "fx.json", music.path() / "tune.json"};
    AudioClip other{"beep", std::vector<float>(10, 0.5f)};
    writeClipCache(cache.path() / ("sounds-" + clipCacheKey(files) + ".bin"), {&other});
    SoundLibrary library;
    library.loadFolders(sounds.path(), music.path(), cache.path());
    EXPECT_NE(library.find("beep")->samples.size(), 10u);
    ASSERT_NE(library.find("tune"), nullptr);

    std::vector<AudioClip> back;
    EXPECT_FALSE(readClipCache(cache.path() / "missing.bin", back));
    std::ofstream(cache.path() / "junk.bin") << "LHCLIPS1 but not really";
    EXPECT_FALSE(readClipCache(cache.path() / "junk.bin", back));

    // A damaged length asks for no more than the file holds (here it would
    // be 16 GiB of samples), and a pipe in the cache folder is not opened.
    writeClipCache(cache.path() / "long.bin", {&other});
    {
        std::fstream f(cache.path() / "long.bin", std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(8 + 4 + 4 + 4 + 4 + 1);  // magic, count, name length, "beep", rate, loops
        const std::uint64_t frames = std::uint64_t{1} << 32;
        f.write(reinterpret_cast<const char*>(&frames), sizeof frames);
    }
    EXPECT_FALSE(readClipCache(cache.path() / "long.bin", back));
    ASSERT_EQ(::mkfifo((cache.path() / "pipe.bin").c_str(), 0600), 0);
    EXPECT_FALSE(readClipCache(cache.path() / "pipe.bin", back));
}

}  // namespace
}  // namespace engine
