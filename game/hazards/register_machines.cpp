/*
 * Registers seven component types in a single call, covering both the machines and the effects or
 * shells they use; adding another type takes its include and one more line, or scenes cannot refer
 * to it by name.
 */
#include "game/hazards/register_machines.h"

#include "engine/core/component_type.h"
#include "game/hazards/Dino_Controller.h"
#include "game/hazards/NewTrale.h"
#include "game/hazards/TankBllt.h"
#include "game/hazards/TankFre.h"
#include "game/hazards/TankManager.h"
#include "game/hazards/TrailEffect.h"
#include "game/hazards/UFOmovement.h"

namespace lilyhop {

void registerMachinesComponents() {
    engine::registerComponent<TankManager>();
    engine::registerComponent<TankFre>();
    engine::registerComponent<TankBllt>();
    engine::registerComponent<UFOmovement>();
    engine::registerComponent<TrailEffect>();
    engine::registerComponent<NewTrale>();
    engine::registerComponent<Dino_Controller>();
}

}  // namespace lilyhop
