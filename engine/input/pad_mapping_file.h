#pragma once
// The pad mappings file the player may put beside the preferences
// (gamecontrollerdb.txt, the community format): one mapping a line,
//
//   03000000aaaa0000bbbb000000000000,Pond Pad,a:b0,b:b1,dpup:h0.1,platform:Linux,
//
// a GUID of 32 hex digits, a name, then "field:value" entries; '#' starts a
// comment line and blank lines are skipped. Lines for another platform are
// passed over, as SDL does. A line that is not a mapping (no GUID, no name,
// an entry without ':', a control character, longer than
// kMaxPadMappingLineBytes) is counted and skipped; the first one is named.
// At most kMaxPadMappings mappings are taken, so a huge file cannot stall
// the start (SDL adds each mapping in time that grows with those it has).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Largest mappings file read (bytes); real files are about half a megabyte.
inline constexpr std::size_t kMaxPadMappingFileBytes = 2 * 1024 * 1024;
// Mappings of this platform taken from one file; real files hold under 1,000.
inline constexpr std::size_t kMaxPadMappings = 4000;
// Longest mapping line (bytes).
inline constexpr std::size_t kMaxPadMappingLineBytes = 1024;

struct PadMappingList {
    std::vector<std::string> mappings;  // good lines for this platform, in file order
    int badLines = 0;                   // lines that are not mappings
    int firstBadLine = 0;               // 1-based; 0 when none
    std::string firstBadReason;
    int otherPlatform = 0;  // mappings for another platform, passed over
    int overLimit = 0;      // good mappings past kMaxPadMappings, dropped
};

// Sorts the lines of a mappings file; `platform` is SDL's name of this one
// ("Linux"). Never throws.
PadMappingList parsePadMappings(std::string_view text, std::string_view platform);

// One line for the log: "N from FILE" plus what was skipped, if anything.
std::string describePadMappings(const PadMappingList& list, const std::string& file);

}  // namespace engine
