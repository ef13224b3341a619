#include "engine/components/camera.h"

#include <algorithm>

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

std::vector<Camera*>& Camera::live() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Camera::onEnable() {
    live().push_back(this);
}

void Camera::onDisable() {
    std::erase(live(), this);
}

Camera::~Camera() {
    std::erase(live(), this);
}

Camera* Camera::main(World& world) {
    World* w = &world;
    // The usual case: one live camera in this world. Otherwise (several, or
    // one whose hooks have not run yet while a scene is built) walk the
    // scene for the first.
    Camera* only = nullptr;
    int inWorld = 0;
    for (Camera* c : live())
        if (&c->world() == w) {
            only = c;
            ++inWorld;
        }
    if (inWorld == 1 && !w->constructing()) return only;
    Camera* found = nullptr;
    w->forEachObject([&](SceneObject& o) {
        if (found || !o.activeInHierarchy()) return;
        if (auto* c = o.getComponent<Camera>(); c && c->enabled()) found = c;
    });
    return found;
}

}  // namespace engine
