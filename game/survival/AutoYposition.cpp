/*
 * Waits for the layout grid before placing its object: FindLowerRef looks the grid up, and setUp
 * does nothing until both ends are found.
 */
#include "game/survival/AutoYposition.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

void AutoYposition::describe(engine::TypeBuilder<AutoYposition>& t) {
    t.field("Wh_Row", &AutoYposition::Wh_Row);
    t.field("yOff", &AutoYposition::yOff);
    t.method("FindLowerRef", &AutoYposition::FindLowerRef);
    t.method("setUp", &AutoYposition::setUp);
}

void AutoYposition::start() {
    invoke("FindLowerRef", 0.001f);
    invoke("setUp", 0.0015f);
}

void AutoYposition::FindLowerRef() {
    grid.find(world());
    invoke("setUp", 0.01f);
}

void AutoYposition::setUp() {
    if (!grid.bottom || !grid.top) return;
    // An absolute position, so running setUp twice does not shift it twice: bottom -4, height 2,
    // row 3, yOff 0.5 gives y 2.5.
    placeAtY(object(),
             grid.bottom->position().y + grid.slotHeight * static_cast<float>(Wh_Row) + yOff);
}

}  // namespace lilyhop
