/*
 * Hands six component types to the engine, one template call per type and with no state kept, so
 * scenes and templates naming a crocodile, snake or prop depend on this call having run.
 */
#include "game/hazards/register_crocs.h"

#include "engine/core/component_type.h"
#include "game/hazards/CrocControl.h"
#include "game/hazards/CrocCtrl.h"
#include "game/hazards/DeathAnimObj.h"
#include "game/hazards/PoliceSfx.h"
#include "game/hazards/SnakeControl.h"
#include "game/hazards/SnakeMan.h"

namespace lilyhop {

void registerCrocsComponents() {
    engine::registerComponent<CrocControl>();
    engine::registerComponent<CrocCtrl>();
    engine::registerComponent<SnakeControl>();
    engine::registerComponent<SnakeMan>();
    engine::registerComponent<PoliceSfx>();
    engine::registerComponent<DeathAnimObj>();
}

}  // namespace lilyhop
