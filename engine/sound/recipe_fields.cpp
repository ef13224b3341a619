/*
 * Looks up and checks JSON values, turning a bad one into an exception with a readable message.
 * The keyed readers return their fallback when the key is absent and otherwise insist on the right
 * type; numbers also go through checkNumber for their range. Failures end in fail, which does not
 * return, so the code after a check can rely on it.
 */
#include "engine/sound/recipe_fields.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine::recipe {

void fail(std::string_view context, std::string_view message) {
    std::string text(context);
    if (!text.empty()) text += ": ";
    text += message;
    throw std::runtime_error(text);
}

std::string describe(const Json& value) {
    std::string text = value.dump();
    // Keeps 57 bytes plus three dots, so a long value adds at most 60 bytes to a message.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

namespace {
std::string keyText(std::string_view key) {
    return "'" + std::string(key) + "'";
}

std::string rangeText(float min, float max) {
    std::ostringstream out;
    out << min << ".." << max;
    return out.str();
}
}  // namespace

void requireObject(const Json& value, std::string_view what, std::string_view context) {
    if (!value.is_object())
        fail(context, std::string(what) + " must be an object, got " + describe(value));
}

// Stops at the first unknown key and lists the allowed ones, so that a misspelled optional key is
// reported instead of silently leaving its default in force.
void checkKeys(const Json& object, std::span<const std::string_view> allowed,
               std::string_view context) {
    for (const auto& [key, value] : object.items()) {
        if (key == "comment") continue;
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) {
            std::string list;
            for (std::string_view name : allowed)
                list += (list.empty() ? "" : ", ") + std::string(name);
            fail(context, "unknown key " + keyText(key) + " (known: " + list + ")");
        }
    }
}

float checkNumber(const Json& value, std::string_view what, float min, float max,
                  std::string_view context) {
    if (!value.is_number())
        fail(context, std::string(what) + " must be a number, got " + describe(value));
    // The range is tested as a double before narrowing, so a value too large for a float, such as
    // 1e300, is reported rather than converted.
    double number = value.get<double>();
    if (!std::isfinite(number) || number < min || number > max)
        fail(context,
             std::string(what) + " is " + describe(value) + ", expected " + rangeText(min, max));
    return static_cast<float>(number);
}

// The fallback is returned as it is, without a range check. A key holding null counts as present
// and throws.
float readNumber(const Json& object, std::string_view key, float fallback, float min, float max,
                 std::string_view context) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    return checkNumber(*it, keyText(key), min, max, context);
}

float requireNumber(const Json& object, std::string_view key, float min, float max,
                    std::string_view context) {
    // Checked first, so the 0 passed as fallback below is never returned.
    if (!object.contains(key)) fail(context, "missing " + keyText(key));
    return readNumber(object, key, 0.0f, min, max, context);
}

bool readBool(const Json& object, std::string_view key, bool fallback, std::string_view context) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // No conversion is attempted: 1 and "true" are refused.
    if (!it->is_boolean())
        fail(context, keyText(key) + " must be true or false, got " + describe(*it));
    return it->get<bool>();
}

// An empty string is accepted and returned, so callers that need text must test for it.
std::string readString(const Json& object, std::string_view key, std::string_view fallback,
                       std::string_view context) {
    auto it = object.find(key);
    if (it == object.end()) return std::string(fallback);
    if (!it->is_string()) fail(context, keyText(key) + " must be a string, got " + describe(*it));
    return it->get<std::string>();
}

}  // namespace engine::recipe
