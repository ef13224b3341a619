#include "game/register_components.h"

#include "engine/runtime/engine_components.h"
#include "game/arcade/register_arcade_core.h"
#include "game/arcade/register_arcade_show.h"
#include "game/arcade/shared_state.h"
#include "game/controls/register_controls.h"
#include "game/effects/register_effects.h"
#include "game/frontend/register_frontend.h"
#include "game/hazards/register_hazards.h"

namespace lilyhop {

void registerGameComponents() {
    engine::registerEngineComponents();
    registerControlsComponents();
    registerArcadeCoreComponents();
    registerArcadeShowComponents();
    registerHazardsComponents();
    registerEffectsComponents();
    registerFrontendComponents();
    registerArcadeStateRecords();
}

}  // namespace lilyhop
