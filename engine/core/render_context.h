#pragma once
// What a world keeps for drawing it (World::render()): the drawables to draw,
// the cameras and canvases, the size of the view, the font and the buffers
// of one draw. The components keep the lists (drawable.h, camera.h,
// canvas.h); the scene renderer (scene_renderer.h) reads them. Two worlds
// share none of it, so they can step and draw on two threads at once.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Drawable;
class Font;
class SceneObject;

// Size in pixels of the view the game is drawn into (the letterboxed viewport
// in a window; 540 x 960 headless). Set by the window layer.
struct ScreenSize {
    int width = 540;
    int height = 960;
};

struct RenderContext {
    // Drawables enabled on active objects, in no order (the renderer sorts).
    std::vector<Drawable*> drawables;
    // Cameras enabled on active objects, in the order they were enabled.
    std::vector<Camera*> cameras;
    // Every canvas component put on an object, in creation order.
    std::vector<Canvas*> canvases;
    ScreenSize screen;
    const Font* font = nullptr;  // none: texts draw nothing

    // Scratch of one draw and of one canvas follow, kept to spare allocations.
    struct Item {
        const Drawable* drawable;
        int sortingOrder;
        float z;
        std::uint64_t order;
    };
    std::vector<Item> items;
    std::vector<std::pair<int, SceneObject*>> canvasMoves;
};

}  // namespace engine
