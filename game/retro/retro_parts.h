#pragma once
// Showing and hiding the placed parts of the retro hazards and insects. A
// missing part reads as hidden and is left alone.
#include "engine/core/object_ref.h"
#include "engine/core/scene_object.h"

namespace lilyhop {

inline void setPartShown(const engine::ObjectRef& part, bool shown) {
    if (engine::SceneObject* o = part.get()) o->setActive(shown);
}

inline bool partShown(const engine::ObjectRef& part) {
    const engine::SceneObject* o = part.get();
    return o && o->activeSelf();
}

}  // namespace lilyhop
