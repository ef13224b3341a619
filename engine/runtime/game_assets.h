#pragma once
// Everything the game loads from assets/ at start-up: sprites, sounds and
// music (synthesized from their recipes), the font, the input action maps
// (registered by name, engine/input/input_action_library.h), and the scene
// and template library that refers to them by name.
#include <filesystem>
#include <memory>

#include "engine/data/asset_library.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite_catalog.h"
#include "engine/sound/sound_library.h"

namespace engine {

// The folder for files the game can always make again: $XDG_CACHE_HOME/lilyhop,
// else ~/.cache/lilyhop; empty when neither is set.
std::filesystem::path userCacheFolder();

struct GameAssets {
    // Loads every sprite, sound, music file and the font under `root`;
    // throws std::runtime_error naming the broken file. With a sound cache
    // folder, synthesized clips are kept there between runs (clip_cache.h).
    explicit GameAssets(const std::filesystem::path& root,
                        const std::filesystem::path& soundCache = {});

    SpriteCatalog sprites;
    SoundLibrary sounds;
    Font font;
    std::unique_ptr<AssetLibrary> library;
};

}  // namespace engine
