/*
 * Measures a twelve-slot grid between two tagged objects and moves objects to a given height.
 */
#include "game/survival/slot_grid.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

bool SlotGrid::find(engine::World& world) {
    bottom = world.findWithTag("BottomReference");
    top = world.findWithTag("TopReference");
    // References at y -6 and 6 give 12 / 12 = 1.
    slotHeight = bottom && top ? (top->position().y - bottom->position().y) / 12 : 0;
    return bottom && top;
}

void placeAtY(engine::SceneObject& object, float y) {
    const engine::Vec3 p = object.position();
    object.setPosition({p.x, y, p.z});
}

}  // namespace lilyhop
