/*
 * Holds the shared view size and finds the main camera by walking the current world's objects on
 * each request.
 */
#include "engine/components/camera.h"

#include "engine/core/world.h"

namespace engine {
namespace {
ScreenSize g_screen;
}

ScreenSize screenSize() {
    return g_screen;
}
void setScreenSize(ScreenSize size) {
    g_screen = size;
}

Camera* Camera::main() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    Camera* found = nullptr;
    w->forEachObject([&](SceneObject& o) {
        // The walk is not cut short, so objects after the first match are passed over here.
        if (found || !o.activeInHierarchy()) return;
        if (auto* c = o.getComponent<Camera>(); c && c->enabled()) found = c;
    });
    return found;
}

}  // namespace engine
