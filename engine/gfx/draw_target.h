#pragma once
// Where a frame is drawn. Sprites, rectangles and text (rasterizer.h) are
// turned into two pixel-level operations, so the software picture and SDL's
// renderer draw the same pixels from the same maths:
//   - fill a whole-pixel rectangle with one colour (source-over);
//   - draw an image through a texel-to-pixel map (blit.h), tinted.
// An axis-aligned map covers the whole-pixel rectangle of the target pixels
// whose centres fall inside the mapped image, and its texels are spread
// evenly over that rectangle (see snappedSpan); other maps sample the texel
// under each pixel centre.
#include "engine/gfx/blit.h"
#include "engine/gfx/image.h"

namespace engine {

// Pixels [begin, end) whose centres lie in [edge0, edge1) (edges in any order).
struct PixelSpan {
    long long begin = 0, end = 0;
    bool empty() const { return end <= begin; }
};
PixelSpan snappedSpan(double edge0, double edge1);

class DrawTarget {
  public:
    virtual ~DrawTarget() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Fills the whole target with an opaque colour.
    virtual void clear(Rgba8 color) = 0;
    // Blends color over pixels [x0, x1) x [y0, y1), already inside the target.
    virtual void fillPixels(int x0, int y0, int x1, int y1, Rgba8 color) = 0;
    // Draws src through map, each texel multiplied by tint (255 = unchanged).
    // src must outlive the target (images are recognised by address).
    virtual void drawImage(const Image& src, const detail::TexelToTarget& map, Rgba8 tint) = 0;
};

// Draws in software into an Image.
class ImageTarget final : public DrawTarget {
  public:
    explicit ImageTarget(Image& image) : image_(image) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    void clear(Rgba8 color) override { image_.fill(color); }
    void fillPixels(int x0, int y0, int x1, int y1, Rgba8 color) override;
    void drawImage(const Image& src, const detail::TexelToTarget& map, Rgba8 tint) override {
        detail::blit(image_, src, map, tint);
    }
    Image& image() { return image_; }

  private:
    Image& image_;
};

}  // namespace engine
