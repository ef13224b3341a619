#pragma once
// PNG output through libpng: 8-bit RGBA, no interlace, default compression.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/image.h"

namespace engine {

// The complete bytes of a PNG file. Throws std::invalid_argument for an
// empty image (PNG needs at least 1x1 pixels) and std::runtime_error when
// libpng fails.
std::vector<std::uint8_t> encodePng(const Image& image);

// Encodes and writes the file, replacing any existing one. On failure
// returns false and, if error is non-null, sets it to a message naming the
// path and the cause.
bool writePng(const Image& image, const std::filesystem::path& path, std::string* error);

}  // namespace engine
