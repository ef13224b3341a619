#pragma once
// Text form of a preferences table: a JSON object whose members are the keys,
// in byte order, each with an integer value in the 32-bit signed range, e.g.
//   {
//     "best.score": 4210,
//     "music.on": 1
//   }
// Anything else (bad JSON, another top-level type, a value that is not an
// integer or lies outside the range) is refused with a readable reason.
#include <map>
#include <string>
#include <string_view>

namespace engine {

// A table keyed by case-sensitive strings; std::less<> allows lookups by string_view.
using PrefsTable = std::map<std::string, int, std::less<>>;

// The result of parsing: `error` is empty on success, else it says what was
// wrong (and `table` is empty).
struct ParsedPrefs {
    PrefsTable table;
    std::string error;
};

// Parses the text of a preferences file. Never throws.
ParsedPrefs parsePrefsText(std::string_view text);

// Formats a table as indented JSON with sorted keys and a final newline.
// Throws std::invalid_argument if a key is not valid UTF-8 (JSON cannot hold it).
std::string formatPrefsText(const PrefsTable& table);

// True if `key` can be stored in the file (valid UTF-8).
bool isStorableKey(std::string_view key);

// `key` as a quoted JSON string for messages; invalid bytes become U+FFFD.
std::string quotedKey(std::string_view key);

}  // namespace engine
