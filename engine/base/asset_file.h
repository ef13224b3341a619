#pragma once
// The one way the game reads its own assets (scenes, templates, sprites,
// sounds, music, input maps, settings). Files are read whole through SDL's
// file API, which reads plain files on the desktop and the application
// package on Android, so a build that keeps its assets in a package changes
// nothing here. Folder listings go through listAssetFiles, the one place a
// package build would read an index file instead of listing a folder.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Largest asset file read, in bytes: anything larger is not one of ours.
constexpr std::size_t kMaxAssetFileBytes = 16u << 20;

struct AssetFileRead {
    bool ok = false;
    std::string bytes;  // the whole file when ok
    std::string error;  // why not, naming the file, when not ok
};

// Reads the whole file; refuses one larger than kMaxAssetFileBytes.
AssetFileRead readAssetFile(const std::filesystem::path& file);

// The regular files in `folder` whose extension is `extension` (".json"),
// sorted by name; empty when the folder cannot be listed.
std::vector<std::filesystem::path> listAssetFiles(const std::filesystem::path& folder,
                                                  const std::string& extension);

}  // namespace engine
