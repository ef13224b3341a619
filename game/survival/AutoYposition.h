#pragma once
// AutoYposition: puts its object in slot Wh_Row of the layout grid, plus yOff.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/survival/slot_grid.h"

namespace lilyhop {

class AutoYposition : public engine::Component {
  public:
    static constexpr const char* kTypeName = "AutoYposition";
    static void describe(engine::TypeBuilder<AutoYposition>& t);

    int Wh_Row = 0;
    float yOff = 0;
    SlotGrid grid;

    void FindLowerRef();
    void setUp();
    void start() override;
};

}  // namespace lilyhop
