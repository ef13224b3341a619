#pragma once
// Pictures of the current frame, drawn by the software renderer (no display needed).
#include <string>

namespace engine {

class World;

// Draws the world into a width x height picture and writes a PNG; false with
// `error` set on failure. A picture that is not 9:16 shows the view as a
// screen of that shape does: letterboxed, the bars black.
bool saveScreenshot(World& world, const std::string& file, std::string& error, int width = 540,
                    int height = 960);

}  // namespace engine
