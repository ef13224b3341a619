#pragma once
// Our own zlib stream writer (RFC 1950 wrapping RFC 1951 deflate), enough for
// PNG output: either stored blocks (no compression) or one fixed-Huffman block
// with LZ77 matching. Output is deterministic for a given input and mode.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class DeflateMode {
    Stored,        // raw copies in blocks of at most 65535 bytes; fastest, largest
    FixedHuffman,  // LZ77 back-references coded with the fixed Huffman tables
};

// Compresses data into a complete zlib stream (2-byte header, deflate data,
// big-endian Adler-32 of data). Any input size, including empty.
std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data,
                                       DeflateMode mode = DeflateMode::FixedHuffman);

}  // namespace engine
