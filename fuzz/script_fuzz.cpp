// Fuzzes headless run scripts: a bad line is refused with a std::runtime_error
// naming "fuzz.txt:LINE", and every accepted line has a time within the limit.
#include <cstdlib>
#include <stdexcept>

#include "engine/runtime/script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto lines = engine::parseScript(std::string(fuzz::textOf(data, size)), "fuzz.txt");
        for (const auto& line : lines)
            if (!(line.time >= 0 && line.time <= engine::kMaxRunSeconds)) std::abort();
    } catch (const std::runtime_error& e) {
        if (std::string_view(e.what()).substr(0, 9) != "fuzz.txt:") std::abort();
    }
    return 0;
}
