/*
 * Checks the bitmap font: loading, error messages, text measurement, line layout and drawing into
 * an image. The shipped pixel font is tested for general properties, such as equal digit advances,
 * so its artwork can change without breaking the tests. A tiny inline font with a few simple
 * glyphs gives positions that can be worked out by hand. The drawing test renders onto a flat
 * background and finds the bounding box of the changed pixels, so an alignment error shows up as a
 * shifted box.
 */
#include "engine/gfx/font.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/gfx/asset_json.h"
#include "engine/gfx/rasterizer.h"

using namespace engine;

namespace {

const std::filesystem::path kFontFile =
    std::filesystem::path(LILYHOP_ASSET_DIR) / "fonts/pixel.json";

// A tiny font with solid glyphs so pixel positions are easy to predict:
// 'a' 2 wide, 'b' 3 wide with a descender, ' ' 1 wide with advance 2.
Font tinyFont() {
    // A glyph may have 3 rows (the ascent) or 4 (ascent plus descent), and both forms appear here.
    // The '?' glyph has to be present, because a font without that fallback is rejected.
    return Font::parse(parseAssetJson(R"({
      "ascent": 3, "descent": 1, "lineHeight": 5, "spacing": 1,
      "glyphs": {
        "a": ["##", "##", "##"],
        "b": ["###", "###", "###", "###"],
        " ": {"rows": [".", ".", "."], "advance": 2},
        "?": ["#", ".", "#"]
      }})",
                                      "tiny.json"),
                       "tiny.json");
}

// Half-open pixel rectangle; the all-zero default stands for no ink at all.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    friend bool operator==(const Box&, const Box&) = default;
};
// Lets gtest print a readable box when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.x0 << "," << b.x1 << ")x[" << b.y0 << "," << b.y1 << ")";
}
Box inkBox(const Image& img, Rgba8 background) {
    // Starts inside out, so the first ink pixel sets all four sides. An image without ink would
    // leave it that way, which is why the end returns a default Box instead.
    Box b{img.width(), img.height(), 0, 0};
    bool any = false;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) == background) continue;
            any = true;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1),
                 std::max(b.y1, y + 1)};
        }
    }
    return any ? b : Box{};
}

}  // namespace

TEST(PixelFont, HasEveryRequiredCharacter) {
    const Font font = Font::load(kFontFile);
    const std::string required =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?'\"-+/()%&*# ";
    for (char c : required) {
        SCOPED_TRACE(std::string("glyph '") + c + "'");
        const Glyph* g = font.find(c);
        ASSERT_NE(g, nullptr);
        // Images of equal height let the glyphs of one line share the same top edge.
        EXPECT_EQ(g->image.height(), font.ascent() + font.descent());
        EXPECT_GT(g->advance, 0);
        int ink = 0;
        for (Rgba8 p : g->image.pixels()) ink += p.a == 255;
        EXPECT_EQ(ink > 0, c != ' ');  // a blank glyph would be a typo
    }
    // Digits share one width so scores do not jitter as they count.
    for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(font.find(c)->advance, font.find('0')->advance);
    // Characters it lacks are drawn as '?'.
    EXPECT_EQ(font.find('~'), nullptr);
    // Compares addresses: the fallback is the stored '?' glyph itself, not a copy.
    EXPECT_EQ(&font.glyphFor('~'), font.find('?'));
    EXPECT_EQ(&font.glyphFor('\t'), font.find('?'));
}

TEST(PixelFont, MeasuresAShortString) {
    const Font font = Font::load(kFontFile);
    const int h = font.ascent() + font.descent();
    const int wH = font.find('H')->image.width(), wi = font.find('i')->image.width();
    // Spacing counts between the glyphs but not after the last one.
    EXPECT_EQ(font.measure("Hi"), (TextSize{wH + font.spacing() + wi, h, 1}));
    EXPECT_EQ(font.measure("Hi\nHi!").lines, 2);
    // Each further line adds lineHeight; the last one counts just its ascent and descent.
    EXPECT_EQ(font.measure("Hi\nHi!").height, font.lineHeight() + h);
    EXPECT_GT(font.measure("Hi\nHi!").width, font.measure("Hi").width);
}

TEST(Font, MeasureTable) {
    const Font font = tinyFont();
    struct Case {
        const char* text;
        TextSize want;
    };
    // The pen moves by width plus spacing, or by the stated advance where the glyph has one. In "a
    // b" the space starts at 3, 'b' at 3 + 2 = 5, and the line ends at 5 + 3 = 8. A newline opens
    // another line even if nothing follows, so "\n\n" has three lines and is 2 * 5 + 4 = 14 high.
    const Case cases[] = {
        {"", {0, 4, 1}},      {"a", {2, 4, 1}},
        {"ab", {6, 4, 1}},     // 2 + spacing 1 + 3
        {"a b", {8, 4, 1}},    // the space advances 2
        {"a ", {4, 4, 1}},     // a trailing space counts its own width
        {"a\nbb", {7, 9, 2}},  // widest line; (2 - 1) * 5 + 4 high
        {"a\n", {2, 9, 2}},   {"\n\n", {0, 14, 3}},
        {"a~", {4, 4, 1}},  // unknown: measured as '?', 1 wide
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(font.measure(c.text), c.want);
    }
}

TEST(Font, LayoutAlignsEachLineInTheBlock) {
    const Font font = tinyFont();
    struct Case {
        HAlign align;
        int secondLineX;
    };
    // "bb" is 7 wide, "a" is 2: slack 5.
    for (auto [align, x] :
         {Case{HAlign::Left, 0}, Case{HAlign::Centre, 2}, Case{HAlign::Right, 5}}) {
        const auto placed = font.layout("bb\na", align);
        // The newline places no glyph, so three entries remain.
        ASSERT_EQ(placed.size(), 3u);
        EXPECT_EQ(placed[0].x, 0);
        EXPECT_EQ(placed[1].x, 4);
        EXPECT_EQ(placed[1].glyph, font.find('b'));
        // Centring halves the slack and rounds down: 5 / 2 gives 2.
        EXPECT_EQ(placed[2].x, x);
        EXPECT_EQ(placed[2].y, 5);
    }
    const TextSize two = font.measure("bb\na");
    EXPECT_EQ(font.verticalAnchor(two, VAlign::Top), 0);
    EXPECT_EQ(font.verticalAnchor(two, VAlign::Bottom), 9);
    // Middle leaves out the last line's descent, so text without descenders looks centred; Bottom
    // counts it, giving 5 + 4 = 9.
    EXPECT_EQ(font.verticalAnchor(two, VAlign::Middle), 4);  // (5 + 3) / 2: capitals centred
}

TEST(Font, DrawTextHonoursAlignment) {
    const Font font = tinyFont();
    constexpr Rgba8 kBg{0, 0, 0, 255};
    // 1 px per world unit; anchor (0, 0) is pixel corner (18, 32). size 10 on a
    // 5-pixel line makes each font pixel 2x2 target pixels; "bb" inks 14 x 8.
    Image target(36, 64, kBg);
    const CameraView view({{0, 0}, 32}, 36, 64);
    struct Case {
        HAlign h;
        VAlign v;
        Box want;
    };
    // Right ends the ink at the anchor, 18 - 14 = 4, and Bottom does the same vertically, 32 - 8 =
    // 24. Centre starts at 18 - 7 = 11. Middle puts half of the capital height above the anchor,
    // 32 - 3 = 29.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, {18, 32, 32, 40}},
        {HAlign::Right, VAlign::Bottom, {4, 24, 18, 32}},
        {HAlign::Centre, VAlign::Middle, {11, 29, 25, 37}},  // capitals (6 px) centred on 32
    };
    for (const auto& c : cases) {
        target.fill(kBg);
        drawText(target, view, font, "bb",
                 {.position = {0, 0},
                  .size = 10,
                  .color = {1, 0.5f, 0, 1},
                  .halign = c.h,
                  .valign = c.v});
        EXPECT_EQ(inkBox(target, kBg), c.want);
        EXPECT_EQ(target.pixel(c.want.x0, c.want.y0), (Rgba8{255, 128, 0, 255}));
        // The one-column gap between the two glyphs.
        EXPECT_EQ(target.pixel(c.want.x0 + 6, c.want.y0), kBg);
        // A 'b' is 6 target pixels wide and the gap is doubled too, so columns 6 and 7 are both
        // background.
        EXPECT_EQ(target.pixel(c.want.x0 + 7, c.want.y0), kBg);
    }
    // Off-grid anchors snap to whole pixels: the ink keeps its size.
    target.fill(kBg);
    // The anchor falls at pixel (18.3, 32.4). Just the extent of the ink is checked, so either
    // direction of rounding passes.
    drawText(target, view, font, "bb", {.position = {0.3f, -0.4f}, .size = 10});
    const Box snapped = inkBox(target, kBg);
    EXPECT_EQ(snapped.x1 - snapped.x0, 14);
    EXPECT_EQ(snapped.y1 - snapped.y0, 8);
}

TEST(Font, BrokenFontsNameFileGlyphAndValue) {
    // Builds a font that is valid apart from the piece passed in, so each case has a single fault.
    // Extra glyph text must begin with a comma because it follows the '?' entry.
    auto font = [](const std::string& glyphs,
                   const std::string& head =
                       R"("ascent": 3, "descent": 1, "lineHeight": 5, "spacing": 1)") {
        return "{" + head + R"(, "glyphs": {"?": ["#", ".", "#"])" + glyphs + "}}";
    };
    struct Case {
        const char* what;
        std::string text;
        // Substrings that must all occur in the message, so the wording around them may change.
        std::vector<std::string> parts;
    };
    // Messages count rows from 1: in "##", "#", "##" the short one is row 2.
    const Case cases[] = {
        {"wrong row count", font(R"(, "A": ["#", "#"])"), {"glyph \"A\"", "2 rows", "3", "4"}},
        {"ragged rows", font(R"(, "A": ["##", "#", "##"])"), {"glyph \"A\"", "row 2 has 1"}},
        {"unknown character", font(R"(, "A": ["##", "#x", "##"])"), {"glyph \"A\"", "'x'"}},
        {"two-character key", font(R"(, "AB": ["#", "#", "#"])"), {"glyph \"AB\""}},
        {"bad advance",
         font(R"(, "A": {"rows": ["#", "#", "#"], "advance": -1})"),
         {"glyph \"A\"", "-1"}},
        {"unknown glyph key",
         font(R"(, "A": {"rows": ["#", "#", "#"], "width": 2})"),
         {"glyph \"A\"", "\"width\""}},
        {"glyph twice",
         font(R"(, "A": ["#", "#", "#"], "A": ["#", "#", "#"])"),
         {"\"A\"", "twice"}},
        {"no fallback",
         R"({"ascent": 1, "descent": 0, "lineHeight": 2, "spacing": 1, "glyphs": {"A": ["#"]}})",
         {"'?'"}},
        {"bad ascent",
         font("", R"("ascent": 0, "descent": 1, "lineHeight": 5, "spacing": 1)"),
         {"ascent", "got 0"}},
        {"missing lineHeight",
         font("", R"("ascent": 3, "descent": 1, "spacing": 1)"),
         {"lineHeight"}},
        {"fractional spacing",
         font("", R"("ascent": 3, "descent": 1, "lineHeight": 5, "spacing": 1.5)"),
         {"spacing", "1.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both parsing steps sit inside the try, so either may reject the text. An exception of
        // another type escapes and fails the test.
        try {
            Font::parse(parseAssetJson(c.text, "font.json"), "font.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("font.json"), std::string::npos) << msg;
            for (const auto& part : c.parts) {
                EXPECT_NE(msg.find(part), std::string::npos)
                    << "'" << part << "' missing from: " << msg;
            }
        }
    }
    EXPECT_THROW(Font::load("/nonexistent/pixel.json"), std::runtime_error);
}
