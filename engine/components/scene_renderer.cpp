#include "engine/components/scene_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/drawable.h"
#include "engine/core/world.h"
#include "engine/gfx/camera_view.h"

namespace engine {
namespace {

const Font* g_font = nullptr;

struct DrawItem {
    const Drawable* drawable;
    int sortingOrder;
    float z;
    std::uint64_t order;
};

}  // namespace

void setDefaultFont(const Font* font) {
    g_font = font;
}
const Font* defaultFont() {
    return g_font;
}

int renderWorld(World& world, DrawTarget& target) {
    Canvas::followMainCamera(world);
    Camera* cam = Camera::main(world);
    OrthoCamera oc;
    Color bg{0, 0, 0, 1};
    if (cam) {
        oc.position = cam->object().position().xy();
        oc.halfHeight = cam->halfHeight;
        bg = cam->background;
    }
    target.clear(toRgba8(bg));
    const CameraView view(oc, target.width(), target.height());

    thread_local std::vector<DrawItem> items;
    items.clear();
    for (const Drawable* d : Drawable::drawList()) {
        if (&d->world() != &world || !d->isActiveAndEnabled()) continue;
        items.push_back({d, d->sortingOrder, d->object().position().z, d->creationIndex()});
    }
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    const DrawContext context{target, view, g_font};
    for (const DrawItem& it : items) it.drawable->draw(context);
    return static_cast<int>(items.size());
}

int renderWorld(World& world, Image& target) {
    ImageTarget t(target);
    return renderWorld(world, t);
}

}  // namespace engine
