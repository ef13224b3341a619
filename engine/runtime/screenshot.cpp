/*
 * Renders the world into an image of the letterbox's size, then writes that as a PNG, copied first
 * onto an opaque black picture if bars are needed.
 */
#include "engine/runtime/screenshot.h"

#include "engine/components/scene_renderer.h"
#include "engine/gfx/camera_view.h"
#include "engine/gfx/png_writer.h"

namespace engine {

bool saveScreenshot(World& world, const std::string& file, std::string& error, int width,
                    int height) {
    const Letterbox box = computeLetterbox(width, height);
    Image view(box.width, box.height);
    renderWorld(world, view);
    // Without bars the view already is the whole picture, so no copy is made.
    if (box.width == width && box.height == height) return writePng(view, file, &error);
    Image picture(width, height, {0, 0, 0, 255});
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            picture.setPixel(box.x + x, box.y + y, view.pixel(x, y));
    return writePng(picture, file, &error);
}

}  // namespace engine
