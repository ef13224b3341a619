/*
 * Makes the five bonus component types known to the engine in one call, and keeps their headers
 * out of the small header that callers include; a new bonus type needs a line here.
 */
#include "game/hazards/register_bonus.h"

#include "engine/core/component_type.h"
#include "game/hazards/BnsCollidMgr.h"
#include "game/hazards/ExtraPointsManager.h"
#include "game/hazards/InsManager.h"
#include "game/hazards/LadyFrogManager.h"
#include "game/hazards/PointsBonusObjectController.h"

namespace lilyhop {

void registerBonusComponents() {
    engine::registerComponent<InsManager>();
    engine::registerComponent<LadyFrogManager>();
    engine::registerComponent<ExtraPointsManager>();
    engine::registerComponent<PointsBonusObjectController>();
    engine::registerComponent<BnsCollidMgr>();
}

}  // namespace lilyhop
