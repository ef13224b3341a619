#pragma once
// Test-only PNG reader, written independently of the encoder so it can judge
// its output: checks the signature and every chunk CRC, inflates stored and
// fixed-Huffman deflate blocks, checks Adler-32 and undoes the row filters.
// Handles only what our encoder may emit (8-bit RGBA, no interlace).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gfx_test {

struct DecodedPng {
    int width = 0, height = 0;
    std::vector<std::string> chunkTypes;  // in file order
    std::vector<std::uint8_t> rgba;       // width * height * 4 bytes, top row first
};

// Throws std::runtime_error naming the first problem found.
DecodedPng decodePng(std::span<const std::uint8_t> file);

// Inflates a zlib stream whose blocks are stored or fixed-Huffman; checks the
// header and the Adler-32 trailer. Throws std::runtime_error on any fault.
std::vector<std::uint8_t> inflateZlib(std::span<const std::uint8_t> stream);

}  // namespace gfx_test
