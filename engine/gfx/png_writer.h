#pragma once
// PNG output written by us: 8-bit RGBA (colour type 6), no interlace, one
// IDAT chunk holding a zlib stream from deflate.h. Each row picks the PNG
// filter (none, sub, up, average, paeth) with the smallest sum of residues.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/deflate.h"
#include "engine/gfx/image.h"

namespace engine {

// The complete bytes of a PNG file. Throws std::invalid_argument for an
// empty image (PNG needs at least 1x1 pixels).
std::vector<std::uint8_t> encodePng(const Image& image,
                                    DeflateMode mode = DeflateMode::FixedHuffman);

// Encodes and writes the file, replacing any existing one. On failure
// returns false and, if error is non-null, sets it to a message naming the
// path and the cause.
bool writePng(const Image& image, const std::filesystem::path& path, std::string* error,
              DeflateMode mode = DeflateMode::FixedHuffman);

}  // namespace engine
