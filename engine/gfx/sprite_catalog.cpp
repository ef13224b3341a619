/*
 * Gathers sprites from sheets into one map sorted by name. Each load method parses all its input
 * into a Batch and only then calls addAll, so a sheet that fails to parse throws before the map is
 * touched. addAll then checks the whole batch for name clashes before it inserts anything.
 */
#include "engine/gfx/sprite_catalog.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/base/asset_file.h"
#include "engine/gfx/asset_json.h"

namespace engine {

void SpriteCatalog::loadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as not a directory, so
    // it ends in the same runtime_error instead of a filesystem_error.
    if (!std::filesystem::is_directory(folder, ec)) {
        throw std::runtime_error(folder.string() + ": sprite folder not found");
    }
    const std::vector<std::filesystem::path> files = listAssetFiles(folder, ".json");
    Batch batch;
    for (const auto& file : files) batch.emplace_back(loadSpriteSheet(file), file.string());
    addAll(std::move(batch));
}

void SpriteCatalog::loadFile(const std::filesystem::path& file) {
    Batch batch;
    batch.emplace_back(loadSpriteSheet(file), file.string());
    addAll(std::move(batch));
}

void SpriteCatalog::loadText(std::string_view json, const std::string& sourceName) {
    Batch batch;
    batch.emplace_back(parseSpriteSheet(parseAssetJson(json, sourceName), sourceName), sourceName);
    addAll(std::move(batch));
}

void SpriteCatalog::addAll(Batch batch) {
    // Check every name first so a failed load leaves the catalog unchanged.
    std::map<std::string_view, std::string_view> incoming;
    for (const auto& [sprites, source] : batch) {
        for (const auto& sprite : sprites) {
            // Looks in the catalog first, then among the names already seen in this batch, so two
            // new files that clash with each other are caught too.
            std::optional<std::string_view> earlier;
            if (auto it = entries_.find(sprite.name); it != entries_.end()) {
                earlier = it->second.source;
            } else if (auto in = incoming.find(sprite.name); in != incoming.end()) {
                earlier = in->second;
            }
            if (earlier) {
                throw std::runtime_error(source + ": sprite '" + sprite.name +
                                         "' is already defined in " + std::string(*earlier));
            }
            // Both views point into batch, so it must not be moved from until this checking loop
            // is done.
            incoming.emplace(sprite.name, source);
        }
    }
    for (auto& [sprites, source] : batch) {
        for (auto& sprite : sprites) {
            // The name is copied because the map key needs its own string while the sprite, name
            // included, is moved into the entry.
            std::string name = sprite.name;
            entries_.emplace(std::move(name), Entry{std::move(sprite), source});
        }
    }
}

const Sprite* SpriteCatalog::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second.sprite;
}

std::vector<std::string> SpriteCatalog::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace engine
