// Fuzzes the pad mappings file (gamecontrollerdb.txt): sorting its lines
// never crashes, every line taken keeps to the line rules, the count stays
// within the cap, and the log line can always be written.
#include <cstdlib>

#include "engine/input/pad_mapping_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto list = engine::parsePadMappings(fuzz::textOf(data, size), "Linux");
    if (list.mappings.size() > engine::kMaxPadMappings) std::abort();
    for (const auto& m : list.mappings) {
        if (m.size() > engine::kMaxPadMappingLineBytes || m.size() < 34) std::abort();
        if (m.find('\n') != std::string::npos || m[32] != ',') std::abort();
    }
    if ((list.badLines == 0) != (list.firstBadLine == 0)) std::abort();
    (void)engine::describePadMappings(list, "gamecontrollerdb.txt");
    return 0;
}
