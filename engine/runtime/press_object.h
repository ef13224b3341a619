#pragma once
// Presses the button widget (any Clickable) on the object at a path, as a
// script's "click" line and a replay do; a missing object or button is logged.
#include <string>

namespace engine {

class World;

void pressObjectAt(World& world, const std::string& path);

}  // namespace engine
