#pragma once
// Text form of the local leaderboard file: one JSON object with a member per
// board id, each holding how many reports the board has taken and its best
// scores, highest first, with the local date of each report:
//   {
//     "boards": {
//       "lilyhop_world_rankings": {
//         "reports": 12,
//         "top": [ {"score": 420, "date": "2026-12-24"}, ... ]
//       }
//     }
//   }
// Scores are signed 64-bit integers; dates are "YYYY-MM-DD". At most
// kLocalBoardKept entries per board. Anything else is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Entries kept per board.
inline constexpr std::size_t kLocalBoardKept = 10;

struct BoardEntry {
    std::int64_t score = 0;
    std::string date;  // local date of the report, "YYYY-MM-DD"
    friend bool operator==(const BoardEntry&, const BoardEntry&) = default;
};

struct BoardRecord {
    std::int64_t reports = 0;     // reports taken, kept or not
    std::vector<BoardEntry> top;  // highest first; equal scores keep report order
    friend bool operator==(const BoardRecord&, const BoardRecord&) = default;
};

using BoardTable = std::map<std::string, BoardRecord, std::less<>>;

struct ParsedBoards {
    BoardTable boards;
    std::string error;  // empty on success (then `boards` holds the file)
};

// Parses the file text. Never throws.
ParsedBoards parseBoardText(std::string_view text);

// Formats the table as indented JSON with a final newline. Throws
// std::invalid_argument if a board id is not valid UTF-8.
std::string formatBoardText(const BoardTable& boards);

// Adds a report to `record`: counts it and keeps it if it ranks in the top
// kLocalBoardKept (a score equal to a kept one ranks below it). Returns
// whether it was kept.
bool addReport(BoardRecord& record, std::int64_t score, std::string date);

// True for "YYYY-MM-DD" with a month 01..12 and a day 01..31.
bool isBoardDate(std::string_view date);

}  // namespace engine
