#include "engine/components/canvas.h"

#include <algorithm>

#include "engine/components/camera.h"
#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "engine/tween/tween_system.h"

namespace engine {

void Canvas::onAttach() {
    listedIn_ = &world().render();
    listedIn_->canvases.push_back(this);
}

Canvas::~Canvas() {
    if (listedIn_) std::erase(listedIn_->canvases, this);
}

namespace {

// Puts the following canvases on the camera at the end of each frame.
class CanvasFollowSystem : public WorldSystem {
  public:
    void lateUpdate(World& world, float) override { Canvas::followMainCamera(world); }
};

}  // namespace

void Canvas::onCreate() {
    World& w = world();
    if (w.system<CanvasFollowSystem>()) return;
    // Late systems run in the order they were added: the tweens first, so a
    // camera moved by a tween this frame is followed in the same frame.
    tweenSystem(w);
    w.addSystem(std::make_unique<CanvasFollowSystem>());
}

void Canvas::followMainCamera(World& world) {
    Camera* cam = Camera::main(world);
    if (!cam) return;
    Vec3 cp = cam->object().position();
    // Parents before children, as a walk of the scene would move them.
    std::vector<std::pair<int, SceneObject*>>& moved = world.render().canvasMoves;
    moved.clear();
    for (Canvas* c : world.render().canvases) {
        if (c->removed() || !c->followCamera) continue;
        SceneObject& o = c->object();
        if (o.isBeingDestroyed() || o.getComponent<Canvas>() != c) continue;
        int depth = 0;
        for (SceneObject* p = o.parent(); p; p = p->parent()) ++depth;
        moved.emplace_back(depth, &o);
    }
    std::stable_sort(moved.begin(), moved.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, o] : moved) {
        Vec3 p = o->position();
        o->setPosition({cp.x, cp.y, p.z});
    }
}

}  // namespace engine
