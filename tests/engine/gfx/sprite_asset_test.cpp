/*
 * Turns JSON sheets of character rows and a palette into sprites and checks the result pixel by
 * pixel. Good sheets go through a SpriteCatalog as text, file or folder and are looked up by name;
 * broken ones must throw a message that names the source, the place and the offending value.
 * Throughout, a load is all or nothing: after a failure the catalog holds just what it held
 * before.
 */
#include "engine/gfx/sprite_asset.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/gfx/asset_json.h"
#include "engine/gfx/pixel_grid.h"
#include "engine/gfx/sprite_catalog.h"
#include "tests/support/temp_folder.h"

using namespace engine;

namespace {

// Expects loading text (as source name "bad.json") to throw with every part in the message.
void expectLoadError(const std::string& text, std::vector<std::string> parts) {
    // A new catalog for each text, so the size check at the end proves that the broken sheet left
    // nothing behind, not even sprites read before the fault.
    SpriteCatalog catalog;
    try {
        catalog.loadText(text, "bad.json");
        ADD_FAILURE() << "no error for " << text;
    } catch (const std::runtime_error& e) {
        const std::string msg = e.what();
        // The source name is required in every message, so the cases need not list it.
        parts.insert(parts.begin(), "bad.json");
        for (const auto& part : parts) {
            EXPECT_NE(msg.find(part), std::string::npos)
                << "'" << part << "' missing from: " << msg;
        }
    }
    EXPECT_EQ(catalog.size(), 0u);
}

// Covers both ways to get a value. frog_idle0 takes the sheet's 50 pixels per unit and sets its
// own pivot; frog_idle1 sets its own 80 and leaves the pivot to the default. The last two digits
// of "w" are its alpha, c0.
const char* kSheet = R"({
  "palette": {".": "transparent", "g": "#3c9a3c", "G": "#7fd36a", "k": "#101010", "w": "#ffffffc0"},
  "pixelsPerUnit": 50,
  "sprites": {
    "frog_idle0": {"pivot": [0.25, 1], "rows": ["..gg..", ".gGGg.", "gkGGkw"]},
    "frog_idle1": {"rows": ["k"], "pixelsPerUnit": 80}
  }})";

}  // namespace

TEST(PixelGrid, ParsesEveryColourForm) {
    struct Case {
        const char* text;
        std::optional<Rgba8> want;
    };
    // Three and four digit forms double each digit, so "#f80" is ff, 88, 00 and the fourth digit
    // of "#f808" is alpha 88. Without alpha digits the colour is opaque. Hex digits may be in
    // either case, but the word "transparent" must be lower case. Five or seven digits fit no
    // form, and a trailing space is not trimmed.
    const Case cases[] = {
        {"transparent", Rgba8{0, 0, 0, 0}},
        {"#3c9a3c", Rgba8{0x3c, 0x9a, 0x3c, 255}},
        {"#FFFFFFC0", Rgba8{255, 255, 255, 0xc0}},
        {"#f80", Rgba8{255, 0x88, 0, 255}},
        {"#f808", Rgba8{255, 0x88, 0, 0x88}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"3c9a3c", std::nullopt},
        {"#3c9a3", std::nullopt},
        {"#3c9a3c0", std::nullopt},
        {"#gg0000", std::nullopt},
        {"Transparent", std::nullopt},
        {"#3c9a3c ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares optionals: a refused text must give nullopt, which differs from the fully
        // transparent colour that "transparent" gives.
        EXPECT_EQ(parseColor(c.text), c.want);
    }
}

TEST(SpriteAsset, LoadsPixelsPivotAndPixelsPerUnit) {
    SpriteCatalog catalog;
    catalog.loadText(kSheet, "frog.json");
    EXPECT_EQ(catalog.names(), (std::vector<std::string>{"frog_idle0", "frog_idle1"}));
    const Sprite* s = catalog.find("frog_idle0");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "frog_idle0");
    EXPECT_EQ(s->image.width(), 6);
    EXPECT_EQ(s->image.height(), 3);
    EXPECT_EQ(s->image.pixel(0, 0), (Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(s->image.pixel(2, 0), (Rgba8{0x3c, 0x9a, 0x3c, 255}));  // top row first
    // Pixel (x, y) is character x of row y: in "gkGGkw" character 1 is 'k' and character 5 is 'w'.
    EXPECT_EQ(s->image.pixel(1, 2), (Rgba8{0x10, 0x10, 0x10, 255}));
    EXPECT_EQ(s->image.pixel(5, 2), (Rgba8{255, 255, 255, 0xc0}));
    EXPECT_EQ(s->pivot, (Vec2{0.25f, 1.0f}));
    EXPECT_EQ(s->pixelsPerUnit, 50);  // the sheet's default

    const Sprite* t = catalog.find("frog_idle1");
    ASSERT_NE(t, nullptr);
    // Without a pivot the sprite is centred.
    EXPECT_EQ(t->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(t->pixelsPerUnit, 80);  // its own
    // Lookup takes the whole name; "frog" is just the start of both.
    EXPECT_EQ(catalog.find("frog"), nullptr);

    // Without a sheet default, 100 pixels per unit.
    catalog.loadText(R"({"palette": {"k": "#000"}, "sprites": {"dot": {"rows": ["k"]}}})",
                     "dot.json");
    EXPECT_EQ(catalog.find("dot")->pixelsPerUnit, 100);
}

TEST(SpriteAsset, WorldSizeIsPixelsOverPixelsPerUnitTimesScale) {
    struct Case {
        int w, h;
        float ppu;
        Vec2 scale, want;
    };
    // For 16x8 pixels at 16 per unit and scale (1, 3), the width is 16 / 16 * 1 = 1 and the height
    // 8 / 16 * 3 = 1.5. A negative scale mirrors but counts by its magnitude: 10 / 50 * 2 = 0.4.
    const Case cases[] = {
        {10, 10, 100, {2, 2}, {0.2f, 0.2f}},
        {10, 10, 100, {1, 1}, {0.1f, 0.1f}},
        {16, 8, 16, {1, 3}, {1, 1.5f}},
        {10, 20, 50, {-2, 0.5f}, {0.4f, 0.2f}},  // mirrored, same size
    };
    for (const auto& c : cases) {
        Sprite s;
        s.image = Image(c.w, c.h);
        s.pixelsPerUnit = c.ppu;
        const Vec2 size = s.worldSize(c.scale);
        EXPECT_FLOAT_EQ(size.x, c.want.x);
        EXPECT_FLOAT_EQ(size.y, c.want.y);
    }
}

TEST(SpriteAsset, BrokenSheetsNameFileSpriteAndValue) {
    const std::string pal = R"("palette": {".": "transparent", "g": "#3c9a3c"}, )";
    // Wraps one sprite's JSON in a sheet that is otherwise valid, so the fault can only lie in the
    // sprite.
    auto sheet = [&](const std::string& sprite) {
        return "{" + pal + R"("sprites": {"frog": )" + sprite + "}}";
    };
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> parts;
    };
    // Rows and columns in messages count from 1, so the 'x' in the second row "gx" is at row 2
    // column 2. Offending values are quoted as compact JSON, hence "[1.5,0]" without a space, and
    // a string keeps its quotes, which tells "100" from 100. Unknown keys are errors, so a
    // misspelt "pivto" does not silently leave the default pivot. Repeated keys are errors too,
    // where a plain JSON parse would commonly keep one and drop the other.
    const Case cases[] = {
        {"ragged rows",
         sheet(R"({"rows": ["gg.", "g."]})"),
         {"sprite 'frog'", "row 2 has 2 pixels", "row 1 has 3"}},
        {"unknown character",
         sheet(R"({"rows": ["g.", "gx"]})"),
         {"sprite 'frog'", "row 2 column 2", "'x'"}},
        {"empty row", sheet(R"({"rows": [""]})"), {"sprite 'frog'", "row 1 is empty"}},
        {"no rows", sheet(R"({"rows": []})"), {"sprite 'frog'", "empty"}},
        {"rows missing", sheet(R"({"pivot": [0, 0]})"), {"sprite 'frog'", "\"rows\""}},
        {"row not a string", sheet(R"({"rows": ["g", 7]})"), {"sprite 'frog'", "row 2", "7"}},
        {"pivot out of range",
         sheet(R"({"rows": ["g"], "pivot": [1.5, 0]})"),
         {"sprite 'frog'", "pivot", "[1.5,0]"}},
        {"pivot shape", sheet(R"({"rows": ["g"], "pivot": [0.5]})"), {"sprite 'frog'", "[0.5]"}},
        {"pixelsPerUnit zero",
         sheet(R"({"rows": ["g"], "pixelsPerUnit": 0})"),
         {"sprite 'frog'", "pixelsPerUnit", "got 0"}},
        {"pixelsPerUnit string",
         sheet(R"({"rows": ["g"], "pixelsPerUnit": "100"})"),
         {"sprite 'frog'", "\"100\""}},
        {"unknown sprite key",
         sheet(R"({"rows": ["g"], "pivto": [0, 0]})"),
         {"sprite 'frog'", "\"pivto\""}},
        {"sprite not an object", sheet(R"(["g"])"), {"sprite 'frog'"}},
        {"bad colour",
         R"({"palette": {"g": "#12345"}, "sprites": {}})",
         {"palette", "'g'", "\"#12345\""}},
        {"colour not a string",
         R"({"palette": {"g": 12}, "sprites": {}})",
         {"palette", "'g'", "12"}},
        {"long palette key",
         R"({"palette": {"gg": "#000"}, "sprites": {}})",
         {"palette", "\"gg\""}},
        {"palette missing", R"({"sprites": {}})", {"\"palette\""}},
        {"sprites missing", R"({"palette": {}})", {"\"sprites\""}},
        {"bad sheet pixelsPerUnit",
         R"({"palette": {}, "pixelsPerUnit": -3, "sprites": {}})",
         {"pixelsPerUnit", "-3"}},
        {"unknown sheet key", R"({"palette": {}, "sprites": {}, "ppu": 3})", {"\"ppu\""}},
        {"not JSON", "{\"palette\": ", {"not valid JSON"}},
        {"not an object", "[1, 2]", {"object"}},
        {"sprite twice in one file",
         "{" + pal + R"("sprites": {"frog": {"rows": ["g"]}, "frog": {"rows": ["."]}}})",
         {"\"frog\"", "twice"}},
        {"palette entry twice",
         R"({"palette": {"g": "#000", "g": "#fff"}, "sprites": {}})",
         {"\"g\"", "twice"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectLoadError(c.text, c.parts);
    }
}

TEST(SpriteCatalog, DuplicateNamesAcrossFilesNameBothFilesAndKeepTheCatalog) {
    SpriteCatalog catalog;
    // The first "frog" is one pixel wide and the second two, so the width shows at the end which
    // one was kept.
    catalog.loadText(R"({"palette": {"k": "#000"}, "sprites": {"frog": {"rows": ["k"]}}})",
                     "a.json");
    try {
        // "log" is new and valid and stands before the duplicate; it must still not get in.
        catalog.loadText(R"({"palette": {"k": "#fff"},
                             "sprites": {"log": {"rows": ["k"]}, "frog": {"rows": ["kk"]}}})",
                         "b.json");
        FAIL() << "duplicate accepted";
    } catch (const std::runtime_error& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("b.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find("'frog'"), std::string::npos) << msg;
        EXPECT_NE(msg.find("a.json"), std::string::npos) << msg;
    }
    EXPECT_EQ(catalog.names(), std::vector<std::string>{"frog"});  // nothing from b.json
    // Width 1 is the sprite from a.json; the refused one did not overwrite it.
    EXPECT_EQ(catalog.find("frog")->image.width(), 1);
}

TEST(SpriteCatalog, LoadsEveryJsonFileOfAFolder) {
    test_support::TempFolder dir;
    dir.write("cars.json", R"({"palette": {"r": "#f00"}, "sprites": {"car": {"rows": ["rr"]}}})");
    // frog_b stands before frog_a here, but names() must list them sorted.
    dir.write("frog.json", R"({"palette": {"g": "#0f0"},
        "sprites": {"frog_b": {"rows": ["g"]}, "frog_a": {"rows": ["gg", "gg"]}}})");
    // Not JSON, so loading would throw if the folder scan did not pass over it.
    dir.write("notes.txt", "not a sheet");
    SpriteCatalog catalog;
    catalog.loadFolder(dir.path());
    EXPECT_EQ(catalog.names(), (std::vector<std::string>{"car", "frog_a", "frog_b"}));
    const Sprite* car = catalog.find("car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->image.pixel(1, 0), (Rgba8{255, 0, 0, 255}));
    // Pointers survive later loads.
    catalog.loadText(
        R"({"palette": {"k": "#000"}, "sprites": {"a": {"rows": ["k"]}, "z": {"rows": ["k"]}}})",
        "more.json");
    EXPECT_EQ(catalog.find("car"), car);
}

TEST(SpriteCatalog, FolderErrorsNameTheFileAndLoadNothing) {
    test_support::TempFolder dir;
    // This sheet is valid, yet its "ok" must not be in the catalog once b.json fails.
    dir.write("a.json", R"({"palette": {"k": "#000"}, "sprites": {"ok": {"rows": ["k"]}}})");
    // write() returns the path, which the message must contain in full and not just as a file
    // name.
    const auto bad =
        dir.write("b.json", R"({"palette": {"k": "#000"}, "sprites": {"road": {"rows": ["kq"]}}})");
    SpriteCatalog catalog;
    try {
        catalog.loadFolder(dir.path());
        FAIL() << "bad file accepted";
    } catch (const std::runtime_error& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find(bad.string()), std::string::npos) << msg;
        EXPECT_NE(msg.find("'road'"), std::string::npos) << msg;
        EXPECT_NE(msg.find("'q'"), std::string::npos) << msg;
    }
    EXPECT_EQ(catalog.size(), 0u);

    // A folder that does not exist is an error, not an empty set of sheets.
    EXPECT_THROW(catalog.loadFolder(dir.path() / "missing"), std::runtime_error);
    try {
        catalog.loadFile(dir.path() / "gone.json");
        FAIL() << "missing file accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("gone.json"), std::string::npos) << e.what();
    }
}
