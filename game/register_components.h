#pragma once
// Makes every component type of the game (and of the engine) loadable by name
// from scene and template files. A new component is one line here.

namespace lilyhop {

void registerGameComponents();

}  // namespace lilyhop
