// Fuzzes the replay reader: a bad file is refused with a std::runtime_error
// naming it, never a crash or another exception; an accepted replay keeps to
// the reader's own limits, holds only finite numbers and survives a write
// and a read unchanged. Inputs are sealed with a fresh check line half of
// the time, so the fuzzer reaches the line reader and not only the check.
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/runtime/replay_file.h"
#include "fuzz_support.h"

namespace {

bool finite(const engine::Replay& r) {
    if (r.final.frog && !(std::isfinite(r.final.frog->x) && std::isfinite(r.final.frog->y)))
        return false;
    for (const auto& e : r.events)
        if (e.kind == engine::ReplayEvent::Kind::Point &&
            !(std::isfinite(e.point.x) && std::isfinite(e.point.y)))
            return false;
    return true;
}

void check(const std::string& text) {
    engine::Replay r;
    try {
        r = engine::parseReplay(text, "fuzz.replay");
    } catch (const std::runtime_error& e) {
        if (std::string_view(e.what()).substr(0, 11) != "fuzz.replay") std::abort();
        return;
    }
    if (r.endFrame > engine::kMaxReplayFrames || !finite(r)) std::abort();
    // What the reader takes, the writer writes back to the same replay.
    const engine::Replay again = engine::parseReplay(engine::formatReplay(r), "again");
    if (again.events != r.events || again.final != r.final || again.prefs != r.prefs ||
        again.endFrame != r.endFrame || again.scene != r.scene || again.seed != r.seed)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(fuzz::textOf(data, size));
    if (!text.empty() && (static_cast<unsigned char>(text[0]) & 1)) {
        // Drop a check line the input may hold, then seal what is left.
        if (std::size_t c = text.rfind("check "); c != std::string::npos) text.erase(c);
        if (!text.empty() && text.back() != '\n') text += '\n';
        text = engine::sealReplay(text);
    }
    check(text);
    return 0;
}
