/*
 * Holds recorded input lines in memory in compressed form and gives the exact text back. append()
 * gathers lines in open_ until it reaches kBlockBytes; pack() then rewrites them as frame steps,
 * compresses them with zlib and adds a block. text() undoes this block by block and adds the open_
 * remainder, which is still plain.
 */
#include "engine/runtime/packed_event_lines.h"

#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace engine {
namespace {

// Calls `each(line)` for every '\n'-ended line of `text`.
template <typename Each>
void forEachLine(std::string_view text, Each each) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        each(text.substr(at, end - at));
        at = end;
    }
}

}  // namespace

void PackedEventLines::append(std::string_view line) {
    if (open_.empty()) open_.reserve(kBlockBytes + 512);  // a block and its last line, once
    open_ += line;
    size_ += line.size();
    // Checked only after the whole line is added, so a line passed in one call never straddles two
    // blocks.
    if (open_.size() >= kBlockBytes) pack();
}

std::size_t PackedEventLines::heldBytes() const {
    // Capacities, not sizes, because reserved room takes memory too.
    std::size_t held = open_.capacity() + blocks_.capacity() * sizeof(Block);
    for (const Block& b : blocks_) held += b.packed.capacity();
    return held;
}

// A line whose frame reads back exactly (digits, no leading zero) is written
// as its step from the frame before; any other line is kept whole behind '='.
void PackedEventLines::pack() {
    std::string steps;
    steps.reserve(open_.size());
    // Starts at 0 for each block, as frame does in text(), so a block unpacks without the ones
    // before it.
    std::uint64_t previous = 0;
    forEachLine(open_, [&](std::string_view line) {
        std::uint64_t frame = 0;
        const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), frame);
        const std::size_t digits = std::size_t(end - line.data());
        // Printing the number back would turn 007 into 7, so such a line is kept whole; a lone 0
        // is fine.
        if (ec != std::errc() || (digits > 1 && line[0] == '0')) {
            steps += '=';
            steps += line;
            return;
        }
        // Frames 120, 125, 118 become 120, 5, -7; the unsigned difference wraps and the cast makes
        // it negative.
        steps += std::to_string(static_cast<std::int64_t>(frame - previous));
        steps += line.substr(digits);
        previous = frame;
    });
    uLongf packedSize = compressBound(uLong(steps.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(steps.data()),
                  uLong(steps.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot pack the recorded input");
    // packedSize now holds the real length, so the spare bytes of compressBound's worst case are
    // not copied.
    blocks_.push_back(
        {steps.size(), std::vector<unsigned char>(packed.begin(), packed.begin() + packedSize)});
    open_.clear();  // its room is kept for the next block
}

std::string PackedEventLines::text() const {
    std::string out;
    out.reserve(size_);
    for (const Block& b : blocks_) {
        std::string steps(b.stepBytes, '\0');
        uLongf stepSize = uLongf(steps.size());
        if (uncompress(reinterpret_cast<Bytef*>(steps.data()), &stepSize, b.packed.data(),
                       uLong(b.packed.size())) != Z_OK ||
            stepSize != steps.size())
            throw std::runtime_error("cannot unpack the recorded input");
        std::uint64_t frame = 0;
        forEachLine(steps, [&](std::string_view line) {
            if (line[0] == '=') {
                out += line.substr(1);
                return;
            }
            std::int64_t step = 0;
            const char* end = std::from_chars(line.data(), line.data() + line.size(), step).ptr;
            // Adding a negative step wraps modulo 2^64 and lands on the smaller frame.
            frame += static_cast<std::uint64_t>(step);
            out += std::to_string(frame);
            out += line.substr(std::size_t(end - line.data()));
        });
    }
    out += open_;
    return out;
}

}  // namespace engine
