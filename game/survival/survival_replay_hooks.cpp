#include "game/survival/survival_replay_hooks.h"

#include "engine/core/world.h"
#include "engine/runtime/replay_hooks.h"
#include "game/survival/register_survival_test.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

void registerSurvivalReplayHooks() {
    engine::setFinalStateHook("survival", [](engine::World& world) {
        engine::ReplayFinalState s;
        s.score = Surv_TxtMgrRecord::in(world.session()).cur_Scre;
        s.lives = AppManager_SurvRecord::in(world.session()).gamIsActv ? 1 : 0;
        s.stage = world.sceneName();
        if (engine::SceneObject* frog = world.findWithTag("Player")) s.frog = frog->position().xy();
        return s;
    });
}

}  // namespace lilyhop
