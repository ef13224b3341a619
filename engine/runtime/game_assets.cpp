#include "engine/runtime/game_assets.h"

#include "engine/components/scene_renderer.h"
#include "engine/input/input_action_library.h"

namespace engine {

GameAssets::GameAssets(const std::filesystem::path& root) {
    if (std::filesystem::is_directory(root / "sprites")) sprites.loadFolder(root / "sprites");
    if (std::filesystem::is_directory(root / "sounds")) sounds.loadSoundFolder(root / "sounds");
    if (std::filesystem::is_directory(root / "music")) sounds.loadMusicFolder(root / "music");
    std::filesystem::path fontFile = root / "fonts" / "pixel.json";
    if (std::filesystem::exists(fontFile)) font = Font::load(fontFile);
    // The input action maps, parsed once and shared by name.
    if (std::filesystem::is_directory(root / "input")) loadInputActionsFolder(root / "input");
    AssetLookup lookup;
    lookup.sprite = [this](std::string_view n) { return sprites.find(n); };
    lookup.sound = [this](std::string_view n) { return sounds.find(n); };
    library = std::make_unique<AssetLibrary>(root, lookup);
    setDefaultFont(&font);
}

}  // namespace engine
