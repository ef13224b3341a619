/*
 * Turns JSON text into pixels in two steps: parsePalette builds a character-to-colour table
 * through parseColor, then imageFromRows looks up each grid character in it. The low-level helpers
 * report bad input by return value (-1, nullopt, false or nullptr), and the two JSON readers turn
 * that into a runtime_error carrying the caller's context. No partly built palette or image is
 * ever returned.
 */
#include "engine/gfx/pixel_grid.h"

#include <stdexcept>
#include <string>

#include "engine/gfx/asset_json.h"

namespace engine {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isKey(char c) {
    // Accepts codes 32 to 126, so an accepted key is a valid index into the 128-entry tables.
    // Bytes of 128 and up fail whether char is signed (negative, below ' ') or unsigned (above
    // '~').
    return c >= ' ' && c <= '~';
}

[[noreturn]] void fail(std::string_view context, const std::string& message) {
    throw std::runtime_error(std::string(context) + ": " + message);
}

}  // namespace

std::optional<Rgba8> parseColor(std::string_view text) {
    if (text == "transparent") return Rgba8{0, 0, 0, 0};
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string_view hex = text.substr(1);
    for (char c : hex) {
        if (hexDigit(c) < 0) return std::nullopt;
    }
    // Alpha starts at 255 and stays so for 3 or 6 digits, which fill only the first three
    // channels.
    std::array<std::uint8_t, 4> ch = {0, 0, 0, 255};
    if (hex.size() == 3 || hex.size() == 4) {  // one digit per channel, doubled: #f80 = #ff8800
        // Multiplying by 17 repeats the digit: 8 becomes 136 (0x88) and f becomes 255.
        for (std::size_t i = 0; i < hex.size(); ++i) ch[i] = hexDigit(hex[i]) * 17;
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            ch[i] = hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]);
        }
    } else {
        return std::nullopt;
    }
    return Rgba8{ch[0], ch[1], ch[2], ch[3]};
}

bool Palette::set(char key, Rgba8 color) {
    if (!isKey(key)) return false;
    colors_[static_cast<unsigned char>(key)] = color;
    defined_[static_cast<unsigned char>(key)] = true;
    return true;
}

const Rgba8* Palette::find(char key) const {
    // defined_ is needed because an unset entry holds the same value as a key set to transparent.
    // The returned pointer refers into this palette and must not outlive it.
    if (!isKey(key) || !defined_[static_cast<unsigned char>(key)]) return nullptr;
    return &colors_[static_cast<unsigned char>(key)];
}

Palette parsePalette(const nlohmann::json& object, std::string_view context) {
    if (!object.is_object()) fail(context, "must be an object, got " + describeJson(object));
    Palette palette;
    for (const auto& [key, value] : object.items()) {
        // The size counts bytes, so a single accented letter in UTF-8 is rejected as well.
        if (key.size() != 1 || !isKey(key[0])) {
            fail(context, "key \"" + key + "\" must be one printable ASCII character");
        }
        std::optional<Rgba8> color;
        // A value that is not a string leaves color empty and so gets the same error as a
        // malformed colour.
        if (value.is_string()) color = parseColor(value.get_ref<const std::string&>());
        if (!color) {
            fail(context, "'" + key + "' has bad colour " + describeJson(value) +
                              " (expected \"#rrggbb\", \"#rrggbbaa\", \"#rgb\", \"#rgba\" or "
                              "\"transparent\")");
        }
        palette.set(key[0], *color);
    }
    return palette;
}

Image imageFromRows(const nlohmann::json& rows, const Palette& palette, std::string_view context) {
    if (!rows.is_array()) fail(context, "\"rows\" must be an array of strings");
    if (rows.empty()) fail(context, "\"rows\" is empty");
    std::size_t width = 0;
    // The first pass checks type and length of every row before the image is allocated; the second
    // pass relies on this to index each row up to width.
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::string where = "row " + std::to_string(y + 1);
        if (!rows[y].is_string())
            fail(context, where + " is not a string: " + describeJson(rows[y]));
        const std::size_t len = rows[y].get_ref<const std::string&>().size();
        if (y == 0) {
            if (len == 0) fail(context, "row 1 is empty");
            width = len;
        } else if (len != width) {
            fail(context, where + " has " + std::to_string(len) + " pixels, row 1 has " +
                              std::to_string(width) + " (rows must be the same length)");
        }
    }
    Image image(static_cast<int>(width), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const auto& row = rows[y].get_ref<const std::string&>();
        for (std::size_t x = 0; x < width; ++x) {
            const Rgba8* color = palette.find(row[x]);
            if (!color) {
                fail(context, "row " + std::to_string(y + 1) + " column " + std::to_string(x + 1) +
                                  ": character '" + std::string(1, row[x]) +
                                  "' is not in the palette");
            }
            image.setPixel(static_cast<int>(x), static_cast<int>(y), *color);
        }
    }
    return image;
}

}  // namespace engine
