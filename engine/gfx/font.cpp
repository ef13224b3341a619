/*
 * Builds a bitmap font from JSON and measures and lays out text in whole font pixels. Parsing
 * validates the document, pads each glyph to a common cell height and fills an index from
 * character code to glyph. Lookups go through that index and fall back to '?', which parsing
 * insists on. Measuring comes first in layout, since a line's offset depends on the widest line of
 * the block.
 */
#include "engine/gfx/font.h"

#include <algorithm>
#include <stdexcept>

#include "engine/gfx/asset_json.h"
#include "engine/gfx/pixel_grid.h"

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& context, const std::string& message) {
    throw std::runtime_error(context + ": " + message);
}

// Presence is tested before doc[key], because indexing a const JSON object with a missing key is
// not allowed. The type test then precedes get, so a string or a fraction is reported through
// fail.
int readInt(const nlohmann::json& doc, const char* key, int minimum, const std::string& context) {
    if (!doc.contains(key)) fail(context, std::string("missing \"") + key + "\"");
    const auto& v = doc[key];
    if (!v.is_number_integer() || v.get<long long>() < minimum || v.get<long long>() > 1000) {
        fail(context, std::string(key) + " must be a whole number from " + std::to_string(minimum) +
                          " to 1000, got " + describeJson(v));
    }
    return v.get<int>();
}

// Splits text at '\n' and calls f(line) for each line, including empty ones.
template <typename F>
void forEachLine(std::string_view text, F&& f) {
    // Empty text yields one empty line, and a trailing newline yields an extra one: "a\n" gives
    // "a" and "".
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        f(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

Font Font::parse(const nlohmann::json& doc, const std::string& sourceName) {
    if (!doc.is_object()) fail(sourceName, "a font must be a JSON object");
    // Unknown keys are errors, so a misspelt name is reported instead of being ignored.
    for (const auto& [key, value] : doc.items()) {
        if (key != "ascent" && key != "descent" && key != "lineHeight" && key != "spacing" &&
            key != "glyphs") {
            fail(sourceName, "unknown key \"" + key + "\"");
        }
    }
    Font font;
    font.ascent_ = readInt(doc, "ascent", 1, sourceName);
    font.descent_ = readInt(doc, "descent", 0, sourceName);
    font.lineHeight_ = readInt(doc, "lineHeight", 1, sourceName);
    font.spacing_ = readInt(doc, "spacing", 0, sourceName);
    if (!doc.contains("glyphs") || !doc["glyphs"].is_object()) {
        fail(sourceName, "missing \"glyphs\" object");
    }

    // Ink is white so that multiplying by a tint gives exactly the tint colour; blank texels
    // differ only in alpha.
    Palette ink;
    ink.set('.', Rgba8{255, 255, 255, 0});
    ink.set('#', Rgba8{255, 255, 255, 255});
    const int cellHeight = font.ascent_ + font.descent_;
    for (const auto& [key, entry] : doc["glyphs"].items()) {
        const std::string context = sourceName + ": glyph \"" + key + "\"";
        // size() counts bytes, so a multi-byte UTF-8 character fails here.
        if (key.size() != 1 || key[0] < ' ' || key[0] > '~') {
            fail(context, "a glyph key must be one printable ASCII character");
        }
        // An entry is either the rows themselves or an object holding "rows" and an optional
        // "advance".
        const nlohmann::json* rows = &entry;
        if (entry.is_object()) {
            for (const auto& [k, v] : entry.items()) {
                if (k != "rows" && k != "advance") fail(context, "unknown key \"" + k + "\"");
            }
            if (!entry.contains("rows")) fail(context, "missing \"rows\"");
            rows = &entry["rows"];
        }
        Image grid = imageFromRows(*rows, ink, context);
        if (grid.height() != font.ascent_ && grid.height() != cellHeight) {
            fail(context, "has " + std::to_string(grid.height()) + " rows, expected " +
                              std::to_string(font.ascent_) + " (no descender) or " +
                              std::to_string(cellHeight) + " (with descender)");
        }
        Glyph glyph;
        glyph.character = key[0];
        // By default a glyph 5 wide with spacing 1 advances 6; an explicit "advance" replaces the
        // whole sum, spacing included.
        glyph.advance = grid.width() + font.spacing_;
        if (entry.is_object() && entry.contains("advance")) {
            const auto& a = entry["advance"];
            if (!a.is_number_integer() || a.get<long long>() < 0 || a.get<long long>() > 1000) {
                fail(context,
                     "advance must be a whole number from 0 to 1000, got " + describeJson(a));
            }
            glyph.advance = a.get<int>();
        }
        // Pad glyphs without a descender to the full cell height.
        glyph.image = Image(grid.width(), cellHeight, Rgba8{255, 255, 255, 0});
        // Rows are copied from the top, leaving any missing descender rows transparent below, so
        // baselines line up across glyphs.
        for (int y = 0; y < grid.height(); ++y) {
            std::copy_n(grid.row(y), grid.width(), glyph.image.row(y));
        }
        font.glyphs_.push_back(std::move(glyph));
        // Taken after the push, this is the glyph's position plus one, which leaves 0 to mean "no
        // glyph".
        font.index_[static_cast<unsigned char>(key[0])] = static_cast<int>(font.glyphs_.size());
    }
    if (!font.find('?'))
        fail(sourceName, "the font needs a '?' glyph (shown for missing characters)");
    return font;
}

Font Font::load(const std::filesystem::path& file) {
    return parse(readAssetJsonFile(file), file.string());
}

// The result points into the font's own glyph list, so it must not outlive the font. The unsigned
// cast keeps bytes above 127 from becoming negative indexes.
const Glyph* Font::find(char c) const {
    const auto code = static_cast<unsigned char>(c);
    if (code >= index_.size() || index_[code] == 0) return nullptr;
    return &glyphs_[index_[code] - 1];
}

const Glyph& Font::glyphFor(char c) const {
    static const Glyph kNone;  // only a default-constructed font lacks '?'
    const Glyph* g = find(c);
    if (!g) g = find('?');
    return g ? *g : kNone;
}

// The last glyph counts by its image width, not its advance, so trailing spacing is left out. Two
// glyphs 5 wide with advance 6 measure 6 + 5 = 11.
int Font::lineWidth(std::string_view line) const {
    if (line.empty()) return 0;
    int pen = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) pen += glyphFor(line[i]).advance;
    return pen + glyphFor(line.back()).image.width();
}

TextSize Font::measure(std::string_view text) const {
    TextSize size;
    size.lines = 0;
    forEachLine(text, [&](std::string_view line) {
        size.width = std::max(size.width, lineWidth(line));
        ++size.lines;
    });
    // Only the steps between lines use lineHeight_. With ascent 7, descent 2 and line height 10,
    // two lines are 10 + 9 = 19 high.
    size.height = (size.lines - 1) * lineHeight_ + ascent_ + descent_;
    return size;
}

// Positions are the glyphs' top-left corners relative to the block, with y down. Each placement
// points at a glyph in this font, so the font must outlive the result. drawText repeats this walk,
// so a change to the alignment or advance rule belongs in both.
std::vector<GlyphPlacement> Font::layout(std::string_view text, HAlign align) const {
    const int blockWidth = measure(text).width;
    std::vector<GlyphPlacement> out;
    out.reserve(text.size());
    int y = 0;
    forEachLine(text, [&](std::string_view line) {
        const int slack = blockWidth - lineWidth(line);
        // Centring drops the half pixel: a slack of 5 shifts the line by 2.
        int x = align == HAlign::Left ? 0 : align == HAlign::Centre ? slack / 2 : slack;
        for (char c : line) {
            const Glyph& g = glyphFor(c);
            out.push_back({&g, x, y});
            x += g.advance;
        }
        y += lineHeight_;
    });
    return out;
}

// Gives the distance from the block's top down to the anchor line; drawText adds it to the world
// y, which points up, to find the top edge.
float Font::verticalAnchor(const TextSize& size, VAlign align) const {
    switch (align) {
        case VAlign::Top:
            return 0;
        case VAlign::Bottom:
            return static_cast<float>(size.height);
        case VAlign::Middle:
            break;
    }
    // The middle ignores the last line's descender, so text centres on its capitals' height: two
    // lines with ascent 7 and line height 10 give (10 + 7) / 2 = 8.5.
    return ((size.lines - 1) * lineHeight_ + ascent_) / 2.0f;
}

}  // namespace engine
