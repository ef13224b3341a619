#pragma once
// A pixel font: one small glyph grid per character, loaded from JSON
// (assets/fonts/pixel.json):
//
//   {"ascent": 7, "descent": 2, "lineHeight": 10, "spacing": 1,
//    "glyphs": {"A": [".###.", "#...#", ...],                  // rows only
//               " ": {"rows": ["...", ...], "advance": 3}}}     // or with an advance
//
// In glyph rows '#' is ink and '.' is empty. The top row is the top of the
// capitals; a glyph has either `ascent` rows (sitting on the baseline) or
// `ascent + descent` rows (with a descender). Rows of one glyph must be equal
// in length; that length is the glyph's width, and unless "advance" is given
// the pen moves width + spacing. Keys are one printable ASCII character; the
// font must have '?', which stands in for characters it lacks. Any error
// throws std::runtime_error naming the file, the glyph and the bad value.
//
// All measures are in font pixels; text lines break at '\n'.
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/image.h"

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct Glyph {
    char character = 0;
    // White ink on transparent; always ascent + descent rows tall, top row at
    // the capital line, so glyph images stack directly on a line's top.
    Image image;
    int advance = 0;  // font pixels from this glyph's left edge to the next one's
};

// Ink box of a block of text. width: the widest line, from the first glyph's
// left edge to the last glyph's right edge (no trailing spacing). height:
// (lines - 1) * lineHeight + ascent + descent.
struct TextSize {
    int width = 0;
    int height = 0;
    int lines = 1;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

// A glyph's top-left corner in a laid-out block, font pixels from the block's
// top-left corner, y down.
struct GlyphPlacement {
    const Glyph* glyph = nullptr;
    int x = 0, y = 0;
};

class Font {
  public:
    static Font parse(const nlohmann::json& doc, const std::string& sourceName);
    static Font load(const std::filesystem::path& file);

    int ascent() const { return ascent_; }          // rows from capital line to baseline
    int descent() const { return descent_; }        // rows below the baseline
    int lineHeight() const { return lineHeight_; }  // baseline to baseline
    int spacing() const { return spacing_; }        // default gap after a glyph

    // The glyph for c, or nullptr if the font lacks it.
    const Glyph* find(char c) const;
    // The glyph drawn for c: its own, or '?' if the font lacks it.
    const Glyph& glyphFor(char c) const;

    // Width of one line (text must not contain '\n'; if it does, the '\n'
    // counts as a missing character).
    int lineWidth(std::string_view line) const;
    TextSize measure(std::string_view text) const;
    // Every glyph of text placed in its block, each line aligned within the
    // block's width. Spaces are placed too (they have no ink).
    std::vector<GlyphPlacement> layout(std::string_view text, HAlign align) const;

    // Font pixels from the block's top to the point that VAlign pins to the
    // anchor: 0 for Top, height for Bottom, and for Middle halfway between
    // the first line's capital line and the last line's baseline (so capitals
    // look centred whether or not a descender hangs below).
    float verticalAnchor(const TextSize& size, VAlign align) const;

  private:
    int ascent_ = 0, descent_ = 0, lineHeight_ = 0, spacing_ = 0;
    std::vector<Glyph> glyphs_;
    std::array<int, 128> index_{};  // glyphs_ index + 1 per ASCII code; 0 = missing
};

}  // namespace engine
