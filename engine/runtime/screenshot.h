#pragma once
// Pictures of the current frame, drawn by the software renderer (no display needed).
#include <string>

namespace engine {

class World;

// Draws the world at width x height and writes a PNG; false with `error` set on failure.
bool saveScreenshot(World& world, const std::string& file, std::string& error, int width = 540,
                    int height = 960);

}  // namespace engine
