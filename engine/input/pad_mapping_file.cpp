/*
 * Splits mappings text into lines and sorts each into kept, foreign, over the limit or bad.
 * parsePadMappings trims a line and passes it to problemOf, where an empty reason means a
 * well-formed mapping. The counts and the first bad line gathered on the way feed the log line of
 * describePadMappings.
 */
#include "engine/input/pad_mapping_file.h"

#include <cctype>

namespace engine {
namespace {

bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Why `line` is not a mapping, or empty; sets `otherPlatform` for a good line
// meant for another platform.
std::string problemOf(std::string_view line, std::string_view platform, bool& otherPlatform) {
    otherPlatform = false;
    if (line.size() > kMaxPadMappingLineBytes)
        return "longer than " + std::to_string(kMaxPadMappingLineBytes) + " bytes";
    // Tabs count too: the caller strips leading ones, but a tab inside the line makes it bad.
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "a control character";
    std::size_t at = 0;
    // Returns the text up to the next comma and moves `at` past it. After the last field `at` is
    // size() + 1, so an empty field after a trailing comma still differs from no field: "ab,"
    // gives "ab" (at = 3), then "" (at = 4).
    auto field = [&]() -> std::string_view {
        std::size_t comma = line.find(',', at);
        std::string_view f =
            line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        at = comma == std::string_view::npos ? line.size() + 1 : comma + 1;
        return f;
    };
    std::string_view guid = field();
    if (guid.size() != 32) return "no GUID of 32 hex digits";
    for (char c : guid)
        if (!isHex(c)) return "no GUID of 32 hex digits";
    // Must come before the next field() call, because substr throws when its start lies beyond the
    // end.
    if (at > line.size()) return "no name";
    if (field().empty()) return "no name";
    int entries = 0;
    while (at <= line.size()) {
        std::string_view f = field();
        if (f.empty()) continue;  // the trailing comma
        std::size_t colon = f.find(':');
        if (colon == 0 || colon == std::string_view::npos || colon + 1 == f.size())
            return "an entry that is not field:value (" + std::string(f.substr(0, 40)) + ")";
        // A platform entry is no control, so a line holding nothing else still fails below.
        if (f.substr(0, colon) == "platform")
            otherPlatform = f.substr(colon + 1) != platform;
        else
            ++entries;
    }
    if (entries == 0) return "no controls";
    return {};
}

}  // namespace

PadMappingList parsePadMappings(std::string_view text, std::string_view platform) {
    PadMappingList out;
    int number = 0;
    while (!text.empty()) {
        std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        // Blank and comment lines count too, so firstBadLine matches the line number in an editor.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        line = line.substr(first);
        bool other = false;
        if (std::string why = problemOf(line, platform, other); !why.empty()) {
            if (out.badLines++ == 0) {
                out.firstBadLine = number;
                out.firstBadReason = std::move(why);
            }
        } else if (other) {
            // Tested before the limit, so foreign lines use up none of it.
            ++out.otherPlatform;
        } else if (out.mappings.size() >= kMaxPadMappings) {
            ++out.overLimit;
        } else {
            out.mappings.emplace_back(line);
        }
    }
    return out;
}

std::string describePadMappings(const PadMappingList& list, const std::string& file) {
    std::string out = std::to_string(list.mappings.size()) + " from " + file;
    if (list.badLines)
        out += "; " + std::to_string(list.badLines) + " bad line" +
               (list.badLines == 1 ? "" : "s") + " skipped (the first, line " +
               std::to_string(list.firstBadLine) + ", has " + list.firstBadReason + ")";
    if (list.overLimit)
        out += "; " + std::to_string(list.overLimit) + " past the limit of " +
               std::to_string(kMaxPadMappings) + " mappings dropped";
    return out;
}

}  // namespace engine
