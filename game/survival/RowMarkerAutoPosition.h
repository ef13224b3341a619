#pragma once
// RowMarkerAutoPosition: puts its eleven markers on the lines between the 12
// slots of the layout grid (marker k at bottom + (k + 1) slot heights).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/survival/slot_grid.h"

namespace lilyhop {

class RowMarkerAutoPosition : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RowMarkerAutoPosition";
    static void describe(engine::TypeBuilder<RowMarkerAutoPosition>& t);

    engine::ObjectRef marker0, marker1, marker2, marker3, marker4, marker5, marker6, marker7,
        marker8, marker9, marker10;
    std::vector<engine::ObjectRef> markers;
    int setUpCntr = 0;
    SlotGrid grid;
    float nxtMarkerY = 0;

    void FindYPositionRef();
    void setUp();
    void start() override;
};

}  // namespace lilyhop
