#pragma once
// The two checksums a PNG file needs: CRC-32 (per chunk) and Adler-32 (per
// zlib stream). Both can be computed in pieces by passing the previous result.
#include <cstdint>
#include <span>

namespace engine {

// CRC-32 as used by PNG and zip (reflected, polynomial 0xEDB88320).
// Start with crc = 0; feed further pieces with the previous result.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// Adler-32 as used by zlib. Start with adler = 1.
std::uint32_t adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler = 1);

}  // namespace engine
