/*
 * Looks an object up by path and clicks the first Clickable among its components that is not
 * removed, then stops, so one call presses at most one button.
 */
#include "engine/runtime/press_object.h"

#include "engine/base/log.h"
#include "engine/core/clickable.h"
#include "engine/core/world.h"

namespace engine {

void pressObjectAt(World& world, const std::string& path) {
    SceneObject* o = world.findByPath(path);
    if (!o) {
        logEngine("click: no object at " + path);
        return;
    }
    for (const auto& c : o->components()) {
        if (c->removed()) continue;
        if (auto* clickable = dynamic_cast<Clickable*>(c.get())) {
            clickable->click();
            return;
        }
    }
    logEngine("click: no button on " + path);
}

}  // namespace engine
