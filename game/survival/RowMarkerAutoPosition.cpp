/*
 * Spreads the markers upwards in steps of one slot height, beginning one slot above the grid's
 * bottom. start() gathers the marker fields into one list and queues two delayed calls: the first
 * reads the grid and works out the first height, the second walks the list and places the markers.
 * Both share grid and nxtMarkerY, so the lookup has to run before the placement.
 */
#include "game/survival/RowMarkerAutoPosition.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

void RowMarkerAutoPosition::describe(engine::TypeBuilder<RowMarkerAutoPosition>& t) {
    t.field("marker0", &RowMarkerAutoPosition::marker0);
    t.field("marker1", &RowMarkerAutoPosition::marker1);
    t.field("marker2", &RowMarkerAutoPosition::marker2);
    t.field("marker3", &RowMarkerAutoPosition::marker3);
    t.field("marker4", &RowMarkerAutoPosition::marker4);
    t.field("marker5", &RowMarkerAutoPosition::marker5);
    t.field("marker6", &RowMarkerAutoPosition::marker6);
    t.field("marker7", &RowMarkerAutoPosition::marker7);
    t.field("marker8", &RowMarkerAutoPosition::marker8);
    t.field("marker9", &RowMarkerAutoPosition::marker9);
    t.field("marker10", &RowMarkerAutoPosition::marker10);
    t.method("FindYPositionRef", &RowMarkerAutoPosition::FindYPositionRef);
    t.method("setUp", &RowMarkerAutoPosition::setUp);
}

void RowMarkerAutoPosition::start() {
    markers = {marker0, marker1, marker2, marker3, marker4, marker5,
               marker6, marker7, marker8, marker9, marker10};
    invoke("FindYPositionRef", 0.001f);
    invoke("setUp", 0.01f);
}

void RowMarkerAutoPosition::FindYPositionRef() {
    if (!grid.find(world())) return;
    nxtMarkerY = grid.bottom->position().y + grid.slotHeight;
}

void RowMarkerAutoPosition::setUp() {
    // Without both ends of the grid nxtMarkerY is no usable height, so the markers stay where they
    // are.
    if (!grid.bottom || !grid.top) return;
    for (setUpCntr = 0; setUpCntr < static_cast<int>(markers.size()); ++setUpCntr) {
        if (engine::SceneObject* m = markers[setUpCntr].get()) placeAtY(*m, nxtMarkerY);
        // Advances for an unset marker too, so the later ones keep their lines: with the bottom at
        // 0 and slots 2 high, marker3 lands at 8 whether or not marker2 is set.
        nxtMarkerY += grid.slotHeight;
    }
}

}  // namespace lilyhop
