// Fuzzes the local leaderboard file: a bad text is refused with a reason and
// no boards; an accepted board keeps its rules (at most kLocalBoardKept
// entries, highest first, real dates) and survives a write and a read.
#include <cstdlib>
#include <stdexcept>

#include "engine/services/local_board_format.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = engine::parseBoardText(fuzz::textOf(data, size));
    if (!parsed.error.empty()) {
        if (!parsed.boards.empty()) std::abort();
        return 0;
    }
    for (const auto& [id, record] : parsed.boards) {
        if (record.top.size() > engine::kLocalBoardKept) std::abort();
        for (std::size_t i = 0; i < record.top.size(); ++i) {
            if (!engine::isBoardDate(record.top[i].date)) std::abort();
            if (i > 0 && record.top[i - 1].score < record.top[i].score) std::abort();
        }
    }
    std::string written;
    try {
        written = engine::formatBoardText(parsed.boards);
    } catch (const std::invalid_argument&) {
        return 0;  // a board id that is not UTF-8: refused by the writer, as documented
    }
    const auto again = engine::parseBoardText(written);
    if (!again.error.empty() || again.boards != parsed.boards) std::abort();
    return 0;
}
