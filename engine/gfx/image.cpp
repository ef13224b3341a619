/*
 * Holds pixels in one contiguous buffer and converts float colours to bytes. pixel, setPixel and
 * blendPixel test contains before touching row, which does no checks itself: a read outside
 * throws, a write outside does nothing.
 */
#include "engine/gfx/image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {
namespace {
std::uint8_t toByte(float v) {
    if (!(v > 0)) return 0;  // also catches NaN
    if (v >= 1) return 255;
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
}  // namespace

Rgba8 toRgba8(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

Image::Image(int width, int height, Rgba8 fill) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("Image: bad size " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    width_ = width;
    height_ = height;
    // Widening width first keeps the product out of int, which 65536 x 65536 would overflow.
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Rgba8 Image::pixel(int x, int y) const {
    if (!contains(x, y)) {
        throw std::out_of_range("Image::pixel(" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside " + std::to_string(width_) + "x" +
                                std::to_string(height_));
    }
    return row(y)[x];
}

void Image::setPixel(int x, int y, Rgba8 c) {
    if (contains(x, y)) row(y)[x] = c;
}

void Image::blendPixel(int x, int y, Rgba8 src) {
    if (contains(x, y)) row(y)[x] = blendOver(row(y)[x], src);
}

void Image::fill(Rgba8 c) {
    // A 5x0 image owns no pixels, yet the first loop below would still write five.
    if (empty()) return;
    // The first row pixel by pixel (whole 4-byte stores; a member-wise fill
    // can compile to byte stores), then every other row copied from it.
    Rgba8* first = row(0);
    for (int x = 0; x < width_; ++x) std::memcpy(first + x, &c, sizeof c);
    const std::size_t bytes = static_cast<std::size_t>(width_) * sizeof(Rgba8);
    for (int y = 1; y < height_; ++y) std::memcpy(row(y), first, bytes);
}

}  // namespace engine
