/*
 * Gives the replay engine two callbacks: one run when a session starts, and one, named "survival",
 * that fills a ReplayFinalState from the world at the end.
 */
#include "game/survival/survival_replay_hooks.h"

#include "engine/core/world.h"
#include "engine/runtime/replay_hooks.h"
#include "game/survival/register_survival_test.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

void registerSurvivalReplayHooks() {
    engine::addSessionStartHook([](engine::Session&, engine::AssetLibrary&, const std::string&) {
        resetSurvivalRecords();
        resetSurvivalTestRecords();
    });
    engine::setFinalStateHook("survival", [](engine::World& world) {
        engine::ReplayFinalState s;
        s.score = Surv_TxtMgrRecord::cur_Scre;
        s.lives = AppManager_SurvRecord::gamIsActv ? 1 : 0;
        s.stage = world.sceneName();
        // With no object tagged Player, frog keeps the value ReplayFinalState starts with;
        // otherwise z is dropped.
        if (engine::SceneObject* frog = world.findWithTag("Player")) s.frog = frog->position().xy();
        return s;
    });
}

}  // namespace lilyhop
