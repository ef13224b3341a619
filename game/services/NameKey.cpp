/*
 * Sends the key's character to the nearest BoardNameEntry among its ancestors; without one, the
 * press does nothing.
 */
#include "game/services/NameKey.h"

#include "engine/core/scene_object.h"
#include "game/services/BoardNameEntry.h"

namespace lilyhop {

void NameKey::Press() {
    for (engine::SceneObject* o = object().parent(); o; o = o->parent())
        if (auto* entry = o->getComponent<BoardNameEntry>()) return entry->type(character);
}

}  // namespace lilyhop
