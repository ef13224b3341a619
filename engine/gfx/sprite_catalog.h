#pragma once
// Every sprite of the game by name, loaded from the sheet files of a folder
// (assets/sprites/*.json; the format is in sprite_asset.h). A sprite name must
// be unique across all files.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite_asset.h"

namespace engine {

class SpriteCatalog {
  public:
    // Loads every *.json file directly in folder, in file-name order. Throws
    // std::runtime_error for a missing folder, any bad file, or a sprite name
    // already loaded (naming both files). On error nothing from this call is kept.
    void loadFolder(const std::filesystem::path& folder);
    // Loads one sheet file, same rules.
    void loadFile(const std::filesystem::path& file);
    // Loads sheet text; sourceName stands in for the file name in errors.
    void loadText(std::string_view json, const std::string& sourceName);

    // The sprite with this name, or nullptr. The pointer stays valid for the
    // catalog's lifetime (later loads do not move sprites).
    const Sprite* find(std::string_view name) const;
    // All sprite names, sorted.
    std::vector<std::string> names() const;
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Sprite sprite;
        std::string source;  // the file it came from, for duplicate errors
    };
    using Batch = std::vector<std::pair<std::vector<Sprite>, std::string>>;
    void addAll(Batch batch);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
