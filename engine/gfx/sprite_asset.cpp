/*
 * Turns sheet JSON into Sprite values. loadSpriteSheet reads a file and hands the result to
 * parseSpriteSheet, which checks the sheet's shape, parses the shared palette and default scale,
 * and then builds one sprite per entry from them. A failed check throws through fail, so the
 * caller gets either the whole sheet or an exception, not a partial list.
 */
#include "engine/gfx/sprite_asset.h"

#include <cmath>
#include <stdexcept>

#include "engine/gfx/asset_json.h"
#include "engine/gfx/pixel_grid.h"

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& context, const std::string& message) {
    throw std::runtime_error(context + ": " + message);
}

void rejectUnknownKeys(const nlohmann::json& object, std::initializer_list<const char*> known,
                       const std::string& context) {
    for (const auto& [key, value] : object.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || key == k;
        if (!ok) fail(context, "unknown key \"" + key + "\"");
    }
}

// A value that is not a number becomes 0, so the single test below rejects it along with zero and
// negatives. The test is written as !(ppu > 0) because NaN fails every comparison and would slip
// past ppu <= 0.
float readPixelsPerUnit(const nlohmann::json& value, const std::string& context) {
    const float ppu = value.is_number() ? value.get<float>() : 0.0f;
    if (!(ppu > 0) || !std::isfinite(ppu)) {
        fail(context, "pixelsPerUnit must be a number above 0, got " + describeJson(value));
    }
    return ppu;
}

Vec2 readPivot(const nlohmann::json& value, const std::string& context) {
    const bool shape =
        value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
    if (shape) {
        // The range is checked on the doubles before narrowing, so 1.00000001 is rejected instead
        // of being rounded to 1.0f and accepted.
        const double x = value[0].get<double>(), y = value[1].get<double>();
        if (x >= 0 && x <= 1 && y >= 0 && y <= 1) {
            return {static_cast<float>(x), static_cast<float>(y)};
        }
    }
    fail(context, "pivot must be [x, y] with both in 0..1, got " + describeJson(value));
}

}  // namespace

// A 50 pixel wide image at 100 pixels per unit with scale.x of -2 is 50 / 100 * 2 = 1 unit wide.
Vec2 Sprite::worldSize(Vec2 scale) const {
    return {image.width() / pixelsPerUnit * std::abs(scale.x),
            image.height() / pixelsPerUnit * std::abs(scale.y)};
}

std::vector<Sprite> parseSpriteSheet(const nlohmann::json& sheet, const std::string& sourceName) {
    if (!sheet.is_object()) fail(sourceName, "a sprite sheet must be a JSON object");
    // Runs before the checks for required keys, so a misspelled "palette" is reported as the
    // unknown key it is, not as a missing one.
    rejectUnknownKeys(sheet, {"palette", "pixelsPerUnit", "sprites"}, sourceName);
    if (!sheet.contains("palette")) fail(sourceName, "missing \"palette\"");
    if (!sheet.contains("sprites") || !sheet["sprites"].is_object()) {
        fail(sourceName, "missing \"sprites\" object");
    }
    const Palette palette = parsePalette(sheet["palette"], sourceName + ": palette");
    float sheetPpu = 100;
    if (sheet.contains("pixelsPerUnit"))
        sheetPpu = readPixelsPerUnit(sheet["pixelsPerUnit"], sourceName);

    std::vector<Sprite> sprites;
    // nlohmann::json keeps object keys sorted, so sprites come out in name order, not in the order
    // written in the file.
    for (const auto& [name, entry] : sheet["sprites"].items()) {
        const std::string context = sourceName + ": sprite '" + name + "'";
        if (name.empty()) fail(sourceName, "a sprite name is empty");
        if (!entry.is_object()) fail(context, "must be an object with \"rows\"");
        rejectUnknownKeys(entry, {"rows", "pivot", "pixelsPerUnit"}, context);
        if (!entry.contains("rows")) fail(context, "missing \"rows\"");
        Sprite sprite;
        sprite.name = name;
        sprite.image = imageFromRows(entry["rows"], palette, context);
        sprite.pixelsPerUnit = entry.contains("pixelsPerUnit")
                                   ? readPixelsPerUnit(entry["pixelsPerUnit"], context)
                                   : sheetPpu;
        if (entry.contains("pivot")) sprite.pivot = readPivot(entry["pivot"], context);
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::vector<Sprite> loadSpriteSheet(const std::filesystem::path& file) {
    return parseSpriteSheet(readAssetJsonFile(file), file.string());
}

}  // namespace engine
