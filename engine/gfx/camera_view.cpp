/*
 * Fits a 9:16 view into a window and converts points between world, viewport and window
 * coordinates. CameraView holds the camera and the scales worked out in its constructor, while a
 * letterbox places the view in the window. Window points pass through the letterbox into viewport
 * pixels and then to the world; worldToWindow takes the same path backwards. The conversions
 * change no state, so a resized window needs a fresh letterbox.
 */
#include "engine/gfx/camera_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

bool Letterbox::contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
}

Letterbox computeLetterbox(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    // 64-bit, because a large int side times 16 could overflow int.
    const std::int64_t w = windowWidth, h = windowHeight;
    Letterbox box;
    if (w * kViewAspectHeight >= h * kViewAspectWidth) {  // wide: full height, bars left/right
        box.height = windowHeight;
        // Adding half the divisor rounds to nearest: a 1920x1080 window gives (9720 + 8) / 16 =
        // 608, and x becomes (1920 - 608) / 2 = 656.
        const std::int64_t rounded =
            (h * kViewAspectWidth + kViewAspectHeight / 2) / kViewAspectHeight;
        box.width = static_cast<int>(std::clamp<std::int64_t>(rounded, 1, w));
    } else {  // tall: full width, bars top/bottom
        box.width = windowWidth;
        const std::int64_t rounded =
            (w * kViewAspectHeight + kViewAspectWidth / 2) / kViewAspectWidth;
        box.height = static_cast<int>(std::clamp<std::int64_t>(rounded, 1, h));
    }
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

CameraView::CameraView(OrthoCamera camera, int viewportWidth, int viewportHeight)
    : camera_(camera), viewportWidth_(viewportWidth), viewportHeight_(viewportHeight) {
    // Written as a negated test so that NaN, for which > is false, is refused too.
    if (!(camera.halfHeight > 0) || !std::isfinite(camera.halfHeight)) {
        throw std::invalid_argument("CameraView: halfHeight must be above 0, got " +
                                    std::to_string(camera.halfHeight));
    }
    if (viewportWidth < 0 || viewportHeight < 0) {
        throw std::invalid_argument("CameraView: bad viewport size " +
                                    std::to_string(viewportWidth) + "x" +
                                    std::to_string(viewportHeight));
    }
    scaleX_ = viewportWidth / (2 * camera.halfWidth());
    scaleY_ = viewportHeight / (2 * camera.halfHeight);
}

Vec2 CameraView::worldToPixel(Vec2 world) const {
    return {(world.x - camera_.position.x + camera_.halfWidth()) * scaleX_,
            (camera_.position.y + camera_.halfHeight - world.y) * scaleY_};
}

Vec2 CameraView::pixelToWorld(Vec2 pixel) const {
    // With a 0-pixel viewport every pixel is the camera's centre.
    const float fx = viewportWidth_ > 0 ? pixel.x / viewportWidth_ : 0.5f;
    const float fy = viewportHeight_ > 0 ? pixel.y / viewportHeight_ : 0.5f;
    // Fractions 0..1 become offsets -1..1 from the centre; the y term is reversed because pixel y
    // runs down.
    return {camera_.position.x + (2 * fx - 1) * camera_.halfWidth(),
            camera_.position.y + (1 - 2 * fy) * camera_.halfHeight};
}

std::optional<Vec2> windowToWorld(const CameraView& view, const Letterbox& box, Vec2 p) {
    if (box.empty() || !box.contains(p)) return std::nullopt;
    // The early return also keeps both divisors above 0. With a box 608 wide at x = 656 and a
    // 1080-pixel viewport, p.x = 960 gives 304 * 1080 / 608 = 540.
    const Vec2 pixel{(p.x - box.x) * view.viewportWidth() / box.width,
                     (p.y - box.y) * view.viewportHeight() / box.height};
    return view.pixelToWorld(pixel);
}

std::optional<Vec2> windowPixelToWorld(const CameraView& view, const Letterbox& box, int x, int y) {
    return windowToWorld(view, box, {x + 0.5f, y + 0.5f});
}

Vec2 worldToWindow(const CameraView& view, const Letterbox& box, Vec2 world) {
    const Vec2 pixel = view.worldToPixel(world);
    // The cast avoids integer division; a 0-pixel viewport maps everything to the box's corner.
    const float sx = view.viewportWidth() > 0 ? float(box.width) / view.viewportWidth() : 0.0f;
    const float sy = view.viewportHeight() > 0 ? float(box.height) / view.viewportHeight() : 0.0f;
    return {box.x + pixel.x * sx, box.y + pixel.y * sy};
}

}  // namespace engine
