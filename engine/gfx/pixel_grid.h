#pragma once
// Readable pixel art: a palette maps single characters to colours, and a grid
// of equal-length strings (top row first) names one palette character per
// pixel. Shared by sprite sheets and the pixel font.
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/gfx/image.h"

namespace engine {

// Parses a colour: "transparent", or '#' followed by 3, 4, 6 or 8 hex digits
// (#rgb, #rgba, #rrggbb, #rrggbbaa; alpha defaults to ff). Hex is
// case-insensitive. Returns nullopt for anything else.
std::optional<Rgba8> parseColor(std::string_view text);

// Colour per character; only printable ASCII (space to '~') can be a key.
class Palette {
  public:
    // Returns false (and changes nothing) for a character that cannot be a key.
    bool set(char key, Rgba8 color);
    // The colour of a key, or nullptr if it is not in the palette.
    const Rgba8* find(char key) const;

  private:
    std::array<Rgba8, 128> colors_{};
    std::array<bool, 128> defined_{};
};

// Reads a JSON object {"k": "#101010", ".": "transparent", ...}.
// Throws std::runtime_error prefixed with context (e.g. "frog.json: palette")
// naming a key that is not one printable character or a value that is not a colour.
Palette parsePalette(const nlohmann::json& object, std::string_view context);

// Builds an image from a JSON array of row strings. Throws std::runtime_error
// prefixed with context (e.g. "frog.json: sprite 'frog_idle0'") for a missing
// or empty grid, a row that is not a string, rows of different lengths, or a
// character missing from the palette. Rows and columns in messages count from 1.
Image imageFromRows(const nlohmann::json& rows, const Palette& palette, std::string_view context);

}  // namespace engine
