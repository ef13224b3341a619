// Fuzzes the preferences file text: parsing never throws or crashes, a
// refused text says why, and an accepted table survives a write and a read.
#include <cstdlib>

#include "engine/prefs/prefs_format.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = engine::parsePrefsText(fuzz::textOf(data, size));
    if (!parsed.error.empty()) {
        if (!parsed.table.empty()) std::abort();  // a refused text yields no table
        return 0;
    }
    const std::string written = engine::formatPrefsText(parsed.table);
    const auto again = engine::parsePrefsText(written);
    if (!again.error.empty() || again.table != parsed.table) std::abort();
    return 0;
}
