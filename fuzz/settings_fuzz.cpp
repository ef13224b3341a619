// Fuzzes the settings files (assets/settings): the service settings and the
// replay mode table. A bad file is refused with a std::runtime_error naming
// it, never a crash or another exception; accepted links pass the link check.
// The first input byte picks the format.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/runtime/replay_modes.h"
#include "engine/services/leaderboard_settings.h"
#include "engine/services/url_link.h"
#include "fuzz_support.h"

namespace {
std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// The shipped settings are the seeds, each behind the byte that picks its format.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::writeSeed(*argc, *argv, "services.json",
                    "S" + fileText(LILYHOP_ASSET_DIR "/settings/services.json"));
    fuzz::writeSeed(*argc, *argv, "replays.json",
                    "R" + fileText(LILYHOP_ASSET_DIR "/settings/replays.json"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = fuzz::textOf(data + 1, size - 1);
    try {
        if (data[0] & 1) {
            const auto settings = engine::parseServiceSettings(text, "fuzz.json");
            for (const auto& [name, link] : settings.links)
                if (!engine::linkProblem(link).empty()) std::abort();
        } else {
            const auto modes = engine::parseReplayModes(std::string(text), "fuzz.json");
            for (const auto& m : modes)
                if (m.name.empty()) std::abort();
        }
    } catch (const std::runtime_error& e) {
        if (std::string_view(e.what()).find("fuzz.json") == std::string_view::npos) std::abort();
    }
    return 0;
}
