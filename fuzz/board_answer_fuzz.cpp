// Fuzzes what comes from outside for the online board: a board answer of
// the service (network input) and a board address (command line or file).
// An answer is read or refused without throwing; a read one keeps to the
// rows asked for, marks at most one row as the player's, ranks from 1 and
// holds only names the game accepts. An accepted address reads back the
// same from the form handed to the HTTP client.
#include <cstdlib>
#include <string>

#include "engine/services/board_account.h"
#include "engine/services/online_board.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::textOf(data, size));
    engine::BoardView view;
    if (engine::readWorldBoard(text, "me", 10, view)) {
        if (view.world.size() > 10) std::abort();
        int yours = 0;
        for (const auto& row : view.world) {
            if (row.rank < 1) std::abort();
            if (row.name != "?" && !engine::isBoardPlayerName(row.name)) std::abort();
            yours += row.you;
        }
        if (yours > 1) std::abort();
    }
    if (auto address = engine::parseBoardAddress(text)) {
        auto again = engine::parseBoardAddress(address->text());
        if (!again || !(*again == *address)) std::abort();
    }
    return 0;
}
