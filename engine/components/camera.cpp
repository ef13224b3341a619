#include "engine/components/camera.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

ScreenSize screenSize(const World& world) {
    return world.render().screen;
}
void setScreenSize(World& world, ScreenSize size) {
    world.render().screen = size;
}

void Camera::onEnable() {
    listedIn_ = &world().render();
    listedIn_->cameras.push_back(this);
}

void Camera::onDisable() {
    if (listedIn_) std::erase(listedIn_->cameras, this);
    listedIn_ = nullptr;
}

Camera::~Camera() {
    if (listedIn_) std::erase(listedIn_->cameras, this);
}

Camera* Camera::main(World& world) {
    World* w = &world;
    // The usual case: one live camera in this world. Otherwise (several, or
    // one whose hooks have not run yet while a scene is built) walk the
    // scene for the first.
    const std::vector<Camera*>& live = w->render().cameras;
    if (live.size() == 1 && !w->constructing()) return live.front();
    Camera* found = nullptr;
    w->forEachObject([&](SceneObject& o) {
        if (found || !o.activeInHierarchy()) return;
        if (auto* c = o.getComponent<Camera>(); c && c->enabled()) found = c;
    });
    return found;
}

}  // namespace engine
