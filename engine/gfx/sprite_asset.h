#pragma once
// Sprites and the sprite sheet file format (assets/sprites/NAME.json):
//
//   {"palette": {".": "transparent", "g": "#3c9a3c", "w": "#ffffffc0"},
//    "pixelsPerUnit": 100,
//    "sprites": {
//      "frog_idle0": {"pivot": [0.5, 0.5], "rows": ["..gg..", ".gwwg."]},
//      "frog_idle1": {"rows": ["..gg..", "gwwwwg"], "pixelsPerUnit": 80}}}
//
// "palette" (required) maps single characters to colours (see pixel_grid.h).
// "pixelsPerUnit" (optional, default 100) is the sheet default; a sprite may
// override it. "pivot" (optional, default [0.5, 0.5]) is x, y in 0..1 from
// the sprite's bottom-left corner. "rows" are the pixels, top row first, all
// the same length. Unknown keys are rejected so typos do not pass silently.
// Any error throws std::runtime_error naming the file, the sprite and the bad
// value. docs/art-pipeline.md describes the format for artists.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/gfx/image.h"

namespace engine {

struct Sprite {
    std::string name;
    Image image;
    // Anchor point as a fraction of the sprite size, from its bottom-left
    // corner; the object's position is placed here and rotation turns about it.
    Vec2 pivot{0.5f, 0.5f};
    // Sprite pixels per world unit (> 0).
    float pixelsPerUnit = 100;

    // Size in world units when drawn with the given object scale:
    // pixel size / pixelsPerUnit * |scale| (a negative scale mirrors, same size).
    Vec2 worldSize(Vec2 scale = {1, 1}) const;
};

// Reads the sprites of one parsed sheet; sourceName prefixes errors.
std::vector<Sprite> parseSpriteSheet(const nlohmann::json& sheet, const std::string& sourceName);

// Reads and parses a sheet file.
std::vector<Sprite> loadSpriteSheet(const std::filesystem::path& file);

}  // namespace engine
