#pragma once
// A cache of synthesized clips on disk, so a window start does not make
// every sound and track again (that was most of the launch time). One file
// per set of recipe files: its name holds a hash of those files' names and
// bytes and of the running executable's size and modification time, so any
// change to a recipe or a new build makes a new file. A cache that is
// missing, short, or holds other names is ignored; it is only ever a copy.
//
// File: "LHCLIPS1", clip count (u32), then per clip: name length (u32),
// name bytes, sample rate (i32), loops (u8), sample count (u64), samples
// (f32, native byte order).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound/clip.h"

namespace engine {

// Hex hash of the files (in order) and of the executable; "" if a file cannot be read.
std::string clipCacheKey(const std::vector<std::filesystem::path>& files);

// Reads a cache file; false (out untouched) if it is missing or malformed.
bool readClipCache(const std::filesystem::path& file, std::vector<AudioClip>& out);

// Writes clips to file through a temporary file and a rename, then removes
// the older caches beside it (files with the same name up to the first '-'
// and ".bin"); errors are ignored (a cache that cannot be written is made
// again next time).
void writeClipCache(const std::filesystem::path& file, const std::vector<const AudioClip*>& clips);

}  // namespace engine
