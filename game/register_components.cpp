/*
 * Runs the engine's registration first, then one function for each area of the game, then the
 * arcade state records, and last the replay hooks of the three modes. It keeps no state and does
 * no check of its own. Which types an area contributes is decided in that area's registration
 * function, so a type added to an existing area needs no new call here, while a new area does.
 */
#include "game/register_components.h"

#include "engine/runtime/engine_components.h"
#include "game/arcade/arcade_replay_hooks.h"
#include "game/arcade/register_arcade_core.h"
#include "game/arcade/register_arcade_show.h"
#include "game/arcade/shared_state.h"
#include "game/audio/register_audio.h"
#include "game/controls/register_controls.h"
#include "game/effects/register_effects.h"
#include "game/frontend/register_frontend.h"
#include "game/hazards/register_bonus.h"
#include "game/hazards/register_crocs.h"
#include "game/hazards/register_hazards.h"
#include "game/hazards/register_hearts.h"
#include "game/hazards/register_machines.h"
#include "game/replay/register_replay.h"
#include "game/retro/register_retro.h"
#include "game/retro/retro_replay_hooks.h"
#include "game/services/register_services.h"
#include "game/survival/register_survival.h"
#include "game/survival/register_survival_test.h"
#include "game/survival/survival_replay_hooks.h"

namespace lilyhop {

void registerGameComponents() {
    engine::registerEngineComponents();
    registerControlsComponents();
    registerArcadeCoreComponents();
    registerArcadeShowComponents();
    registerHazardsComponents();
    registerBonusComponents();
    registerCrocsComponents();
    registerMachinesComponents();
    registerHeartsComponents();
    registerSurvivalComponents();
    registerEffectsComponents();
    registerFrontendComponents();
    registerAudioComponents();
    registerServicesComponents();
    // Makes BestRunButton loadable; a further replay component would be added inside that
    // function.
    registerReplayComponents();
    registerSurvivalTestComponents();
    registerRetroComponents();
    registerArcadeStateRecords();
    registerArcadeReplayHooks();
    registerRetroReplayHooks();
    registerSurvivalReplayHooks();
}

}  // namespace lilyhop
