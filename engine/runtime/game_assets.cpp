/*
 * Finds the user's cache folder and loads the game's assets. The GameAssets constructor loads only
 * the folders and font file that exist under root, then builds the library last, over lookups into
 * the sprites, sounds and font held beside it.
 */
#include "engine/runtime/game_assets.h"

#include <cstdlib>

#include "engine/components/scene_renderer.h"
#include "engine/input/input_action_library.h"

namespace engine {

std::filesystem::path userCacheFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative value is passed over as if unset, so XDG_CACHE_HOME=cache falls through to HOME.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "lilyhop";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".cache" / "lilyhop";
    return {};
}

GameAssets::GameAssets(const std::filesystem::path& root, const std::filesystem::path& soundCache) {
    if (std::filesystem::is_directory(root / "sprites")) sprites.loadFolder(root / "sprites");
    const bool haveSounds = std::filesystem::is_directory(root / "sounds");
    const bool haveMusic = std::filesystem::is_directory(root / "music");
    if (haveSounds && haveMusic) {
        // Only this call takes soundCache.
        sounds.loadFolders(root / "sounds", root / "music", soundCache);
    } else if (haveSounds) {
        sounds.loadSoundFolder(root / "sounds");
    } else if (haveMusic) {
        sounds.loadMusicFolder(root / "music");
    }
    std::filesystem::path fontFile = root / "fonts" / "pixel.json";
    if (std::filesystem::exists(fontFile)) font = Font::load(fontFile);
    // The input action maps, parsed once and shared by name.
    if (std::filesystem::is_directory(root / "input")) loadInputActionsFolder(root / "input");
    AssetLookup lookup;
    // These lookups hold this object's address, so it must not move while they are in use.
    lookup.sprite = [this](std::string_view n) { return sprites.find(n); };
    lookup.sound = [this](std::string_view n) { return sounds.find(n); };
    lookup.font = &font;
    library = std::make_unique<AssetLibrary>(root, lookup);
}

}  // namespace engine
