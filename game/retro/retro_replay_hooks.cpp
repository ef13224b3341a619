#include "game/retro/retro_replay_hooks.h"

#include "engine/core/world.h"
#include "engine/runtime/replay_hooks.h"
#include "game/arcade/shared_state.h"
#include "game/retro/retro_state.h"

namespace lilyhop {

void registerRetroReplayHooks() {
    engine::addSessionStartHook([](engine::AssetLibrary&, const std::string&) { resetRetroRecord(); });
    engine::setFinalStateHook("retro", [](engine::World& world) {
        engine::ReplayFinalState s;
        s.score = UI_TextManagerRecord::presentScore;
        s.lives = AppManager_RetroRecord::lfeCount;
        s.stage = world.sceneName();
        if (engine::SceneObject* frog = world.findWithTag("Player")) s.frog = frog->position().xy();
        return s;
    });
}

}  // namespace lilyhop
