/*
 * Gathers the river and lane component types behind one plain function; each type is passed as a
 * template argument, so its full class definition has to be included above, not merely forward
 * declared.
 */
#include "game/hazards/register_hazards.h"

#include "engine/core/component_type.h"
#include "game/hazards/GOctrl.h"
#include "game/hazards/RiverObjects.h"
#include "game/hazards/RockDisappear.h"
#include "game/hazards/SubmergeFX.h"
#include "game/hazards/UI_SnakeControl.h"
#include "game/hazards/turtControl.h"

namespace lilyhop {

void registerHazardsComponents() {
    engine::registerComponent<RiverObjects>();
    engine::registerComponent<turtControl>();
    engine::registerComponent<RockDisappear>();
    engine::registerComponent<SubmergeFX>();
    engine::registerComponent<GOctrl>();
    engine::registerComponent<UI_SnakeControl>();
}

}  // namespace lilyhop
