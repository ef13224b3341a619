#pragma once
// View maths for the portrait 9:16 game view.
//
// World space: units, y up. Viewport pixels: continuous coordinates from the
// viewport's top-left corner, y down; pixel (i, j) covers [i, i+1) x [j, j+1)
// and its centre is (i + 0.5, j + 0.5). Window pixels are the same inside the
// whole window; the viewport sits in it as a centred letterbox.
#include <optional>

#include "engine/base/math.h"

namespace engine {

// The view's shape: width / height = 9 / 16.
constexpr int kViewAspectWidth = 9;
constexpr int kViewAspectHeight = 16;

// An orthographic camera. What it sees is the world rectangle
// position +- (halfWidth(), halfHeight).
struct OrthoCamera {
    Vec2 position;         // world point at the centre of the view
    float halfHeight = 8;  // world units from the centre to the top edge; > 0
    float halfWidth() const { return halfHeight * kViewAspectWidth / kViewAspectHeight; }
};

// The viewport rectangle inside a window, in window pixels.
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    // True if the window point lies in [x, x + width) x [y, y + height).
    bool contains(Vec2 windowPixel) const;
    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

// The largest 9:16 rectangle that fits the window, centred, in whole pixels:
// it fills the window's short side and leaves bars on the long one (left and
// right for a wide window, top and bottom for a tall one). Its other side is
// rounded to the nearest pixel and is at least 1. A window with a side <= 0
// gives an empty letterbox.
Letterbox computeLetterbox(int windowWidth, int windowHeight);

// A camera seen through a viewport of a given pixel size. The camera's whole
// rectangle maps onto the whole viewport (x and y scales are each exact, so a
// viewport a pixel off 9:16 stretches by under a pixel).
class CameraView {
  public:
    // Throws std::invalid_argument for a halfHeight that is not a finite
    // number above 0 or a negative viewport size. A 0-pixel viewport is allowed
    // (a minimised window); it draws nothing.
    CameraView(OrthoCamera camera, int viewportWidth, int viewportHeight);

    const OrthoCamera& camera() const { return camera_; }
    int viewportWidth() const { return viewportWidth_; }
    int viewportHeight() const { return viewportHeight_; }
    // Viewport pixels per world unit along x and along y.
    float pixelsPerUnitX() const { return scaleX_; }
    float pixelsPerUnitY() const { return scaleY_; }

    // World point to continuous viewport pixel coordinates (y flips).
    Vec2 worldToPixel(Vec2 world) const;
    // Continuous viewport pixel coordinates to the world point.
    Vec2 pixelToWorld(Vec2 pixel) const;

  private:
    OrthoCamera camera_;
    int viewportWidth_, viewportHeight_;
    float scaleX_, scaleY_;
};

// A continuous window point to the world, where the view is shown in the
// letterbox (the view's viewport may have a different pixel size from the
// letterbox, e.g. a fixed-size frame scaled up). nullopt in the bars or for an
// empty letterbox. For an integer mouse pixel, see windowPixelToWorld.
std::optional<Vec2> windowToWorld(const CameraView& view, const Letterbox& box, Vec2 windowPoint);
// The centre of window pixel (x, y) to the world; nullopt in the bars.
std::optional<Vec2> windowPixelToWorld(const CameraView& view, const Letterbox& box, int x, int y);
// A world point to continuous window coordinates (may fall in the bars or
// outside the window if the point is off camera).
Vec2 worldToWindow(const CameraView& view, const Letterbox& box, Vec2 world);

}  // namespace engine
