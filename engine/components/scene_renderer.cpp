/*
 * Renders one frame of a world: it places the canvases, clears the target to the camera's
 * background, then sorts the listed drawables and draws them back to front. The Image overload
 * only wraps its image in a target and goes the same way.
 */
#include "engine/components/scene_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/drawable.h"
#include "engine/core/world.h"
#include "engine/gfx/camera_view.h"

namespace engine {

void setDefaultFont(World& world, const Font* font) {
    world.render().font = font;
}
const Font* defaultFont(const World& world) {
    return world.render().font;
}

int renderWorld(World& world, DrawTarget& target) {
    // Must come before any position is read, since widgets under a canvas move with it and their z
    // and place are used below.
    Canvas::followMainCamera(world);
    Camera* cam = Camera::main(world);
    // Without a camera the frame is still drawn, with the default view on black.
    OrthoCamera oc;
    Color bg{0, 0, 0, 1};
    if (cam) {
        oc.position = cam->object().position().xy();
        oc.halfHeight = cam->halfHeight;
        bg = cam->background;
    }
    target.clear(toRgba8(bg));
    const CameraView view(oc, target.width(), target.height());

    RenderContext& rc = world.render();
    std::vector<RenderContext::Item>& items = rc.items;
    // The list is kept in the render context, so its storage is reused from frame to frame.
    items.clear();
    for (const Drawable* d : rc.drawables) {
        if (!d->isActiveAndEnabled()) continue;
        items.push_back({d, d->sortingOrder, d->object().position().z, d->creationIndex()});
    }
    using Item = RenderContext::Item;
    // std::sort does not keep equal items in order, so creation order has to settle the ties.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    const DrawContext context{target, view, rc.font};
    for (const Item& it : items) it.drawable->draw(context);
    return static_cast<int>(items.size());
}

int renderWorld(World& world, Image& target) {
    ImageTarget t(target);
    return renderWorld(world, t);
}

}  // namespace engine
