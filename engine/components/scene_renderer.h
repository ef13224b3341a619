#pragma once
// Draws a world into an image through its main camera: the camera's
// background, then every enabled drawable on an active object in draw order
// (sortingOrder, then world z ascending: higher z on top, then creation
// order). The window and headless screenshots both draw this way.
#include "engine/gfx/draw_target.h"
#include "engine/gfx/font.h"
#include "engine/gfx/image.h"

namespace engine {

class World;

// The font the world's texts are drawn with; set by the runtime when it makes
// the world (the game's assets attach it).
void setDefaultFont(World& world, const Font* font);
const Font* defaultFont(const World& world);

// Draws into `target` (its size is the viewport): every drawable on the draw
// list (drawable.h) of this world, by its own draw(). Returns how many drew.
int renderWorld(World& world, DrawTarget& target);
int renderWorld(World& world, Image& target);

}  // namespace engine
