/*
 * Component members that need the full object, world and type definitions, which the header only
 * forward-declares. They work through the owning object, so the component must be attached first.
 */
#include "engine/core/component.h"

#include "engine/base/log.h"
#include "engine/core/component_type.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

World& Component::world() const {
    return object_->world();
}

Session& Component::session() const {
    return object_->world().session();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored before the sync so that the world sees the new state.
    enabled_ = on;
    object_->world().syncComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removed_ && object_->activeInHierarchy() && !object_->isBeingDestroyed();
}

void Component::invoke(std::string_view method, float delaySeconds) {
    const MethodInfo* m = type_->findMethod(method);
    if (!m) {
        logEngine("delayed call of unknown operation " + type_->name + "." + std::string(method) +
                  " on " + object_->path());
        return;
    }
    // The enabled state is not checked here, so a disabled component can schedule too.
    object_->world().schedule(*this, *m, delaySeconds);
}

}  // namespace engine
