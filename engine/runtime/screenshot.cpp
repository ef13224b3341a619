#include "engine/runtime/screenshot.h"

#include "engine/components/scene_renderer.h"
#include "engine/gfx/png_writer.h"

namespace engine {

bool saveScreenshot(World& world, const std::string& file, std::string& error, int width, int height) {
    Image image(width, height);
    renderWorld(world, image);
    return writePng(image, file, &error);
}

}  // namespace engine
