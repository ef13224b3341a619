#include "engine/prefs/prefs_format.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/json_depth.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A value for an error message, cut short so a huge value cannot flood the log.
std::string shortDump(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr std::size_t kMax = 40;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; drop that tag.
std::string withoutTag(const std::string& what) {
    auto close = what.find("] ");
    if (!what.empty() && what[0] == '[' && close != std::string::npos)
        return what.substr(close + 2);
    return what;
}

}  // namespace

std::string quotedKey(std::string_view key) {
    return Json(std::string(key)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool isStorableKey(std::string_view key) {
    try {
        (void)Json(std::string(key)).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

ParsedPrefs parsePrefsText(std::string_view text) {
    ParsedPrefs out;
    // A table is one flat object; refuse deep nesting before the parser
    // builds it (printing or freeing a value nested 100,000 deep recurses).
    if (jsonNestingDepth(text) > kMaxJsonNesting) {
        out.error = "nested more than " + std::to_string(kMaxJsonNesting) + " levels deep";
        return out;
    }
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {  // bad syntax, or a number too large (1e400)
        out.error = "not valid JSON: " + withoutTag(e.what());
        return out;
    }
    if (!doc.is_object()) {
        out.error = std::string("the top level is ") + doc.type_name() + ", not an object";
        return out;
    }
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    PrefsTable table;
    for (const auto& [key, value] : doc.items()) {
        bool inRange = false;
        if (value.is_number_unsigned()) {
            inRange = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax);
        } else if (value.is_number_integer()) {
            auto v = value.get<std::int64_t>();
            inRange = v >= kMin && v <= kMax;
        } else {
            out.error = "the value of " + quotedKey(key) + " is " + shortDump(value) + " (" +
                        (value.is_number() ? "a real number" : value.type_name()) +
                        "), not an integer";
            return out;
        }
        if (!inRange) {
            out.error = "the value of " + quotedKey(key) + " is " + shortDump(value) +
                        ", outside the 32-bit integer range";
            return out;
        }
        table.emplace(key, value.get<int>());
    }
    out.table = std::move(table);
    return out;
}

std::string formatPrefsText(const PrefsTable& table) {
    Json doc = Json::object();  // nlohmann keeps object members sorted by key
    for (const auto& [key, value] : table) doc[key] = value;
    try {
        return doc.dump(2) + "\n";
    } catch (const Json::type_error&) {
        for (const auto& [key, value] : table) {
            if (!isStorableKey(key))
                throw std::invalid_argument("preference key " + quotedKey(key) +
                                            " is not valid UTF-8");
        }
        throw;
    }
}

}  // namespace engine
