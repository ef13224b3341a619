/*
 * Copies the main camera's position onto the following canvases; without a camera or world they
 * stay where they are.
 */
#include "engine/components/canvas.h"

#include "engine/components/camera.h"
#include "engine/core/world.h"

namespace engine {

void Canvas::followMainCamera() {
    Camera* cam = Camera::main();
    World* w = World::currentOrNull();
    if (!cam || !w) return;
    Vec3 cp = cam->object().position();
    w->forEachObject([&](SceneObject& o) {
        auto* c = o.getComponent<Canvas>();
        if (!c || !c->followCamera) return;
        Vec3 p = o.position();
        // Keeps the canvas's own z, since depth takes part in the draw order.
        o.setPosition({cp.x, cp.y, p.z});
    });
}

}  // namespace engine
