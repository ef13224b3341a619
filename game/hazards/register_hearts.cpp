/*
 * Registers the three heart component types with the engine, which must happen before a scene or
 * template names them.
 */
#include "game/hazards/register_hearts.h"

#include "engine/core/component_type.h"
#include "game/hazards/FlyingHrt.h"
#include "game/hazards/HrtBmb.h"
#include "game/hazards/RoadHrt.h"

namespace lilyhop {

void registerHeartsComponents() {
    engine::registerComponent<FlyingHrt>();
    engine::registerComponent<HrtBmb>();
    engine::registerComponent<RoadHrt>();
}

}  // namespace lilyhop
