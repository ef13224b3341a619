#pragma once
// The layout grid of a survival field: 12 equal slots from the object tagged
// "BottomReference" to the one tagged "TopReference".
#include "engine/core/object_ref.h"

namespace engine {
class World;
}

namespace lilyhop {

struct SlotGrid {
    engine::ObjectRef bottom, top;
    float slotHeight = 0;
    // Finds the references; false (and slot height 0) when one is missing.
    bool find(engine::World& world);
};

// Sets the object's world y, keeping x and z.
void placeAtY(engine::SceneObject& object, float y);

}  // namespace lilyhop
