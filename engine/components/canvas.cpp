#include "engine/components/canvas.h"

#include "engine/components/camera.h"
#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace {

// Puts the following canvases on the camera at the end of each frame.
class CanvasFollowSystem : public WorldSystem {
  public:
    void lateUpdate(World&, float) override { Canvas::followMainCamera(); }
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

void Canvas::followMainCamera() {
    Camera* cam = Camera::main();
    World* w = World::currentOrNull();
    if (!cam || !w) return;
    Vec3 cp = cam->object().position();
    w->forEachObject([&](SceneObject& o) {
        auto* c = o.getComponent<Canvas>();
        if (!c || !c->followCamera) return;
        Vec3 p = o.position();
        o.setPosition({cp.x, cp.y, p.z});
    });
}

}  // namespace engine
