#pragma once
// A CPU picture: width x height RGBA8 pixels, row-major, top row first.
// Colours are straight (not premultiplied) alpha. Used as sprite and glyph art,
// as the headless render target and as the source of screenshots.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// One pixel, 8 bits per channel; a = 0 is fully transparent, 255 opaque.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba8, Rgba8) = default;
};
static_assert(sizeof(Rgba8) == 4, "Rgba8 must pack to 4 bytes (PNG rows are read in place)");

// Converts a 0..1 colour to 8 bits per channel (clamped, rounded to nearest).
Rgba8 toRgba8(Color c);

// round(v / 255) for v in [0, 255 * 255], without a division.
inline unsigned div255(unsigned v) {
    return (v + 128 + ((v + 128) >> 8)) >> 8;
}

// Source-over compositing of src onto dst with straight alpha.
// Exact at the ends: src.a == 0 leaves dst, src.a == 255 replaces it.
// Inline: it runs once per drawn pixel.
inline Rgba8 blendOver(Rgba8 dst, Rgba8 src) {
    if (src.a == 255 || dst.a == 0) return src.a == 0 ? dst : src;
    if (src.a == 0) return dst;
    const unsigned sa = src.a, inv = 255 - sa;
    if (dst.a == 255) {  // the common case: drawing onto an opaque frame
        auto mix = [&](unsigned s, unsigned d) {
            return static_cast<std::uint8_t>(div255(s * sa + d * inv));
        };
        return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), 255};
    }
    // General straight-alpha case: weights scaled by 255 * 255.
    const unsigned ws = sa * 255, wd = dst.a * inv, wa = ws + wd;
    auto mix = [&](unsigned s, unsigned d) {
        return static_cast<std::uint8_t>((s * ws + d * wd + wa / 2) / wa);
    };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b),
            static_cast<std::uint8_t>(div255(wa))};
}

class Image {
  public:
    Image() = default;
    // Throws std::invalid_argument if a dimension is negative.
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Pixel (x, y), x to the right and y down from the top-left corner.
    // Throws std::out_of_range for a coordinate outside the image.
    Rgba8 pixel(int x, int y) const;
    // Writes or composites one pixel; coordinates outside the image are ignored
    // (drawing code relies on this to clip).
    void setPixel(int x, int y, Rgba8 c);
    void blendPixel(int x, int y, Rgba8 src);
    void fill(Rgba8 c);

    // Unchecked row access for drawing loops: y must be in [0, height).
    Rgba8* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Rgba8* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::span<const Rgba8> pixels() const { return pixels_; }

    friend bool operator==(const Image&, const Image&) = default;

  private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine
