#include "game/retro/retro_replay_hooks.h"

#include "engine/core/world.h"
#include "engine/runtime/replay_hooks.h"
#include "game/arcade/arcade_replay_hooks.h"
#include "game/arcade/direct_stage_launch.h"
#include "game/arcade/shared_state.h"
#include "game/retro/AppManager_Retro.h"
#include "game/retro/retro_state.h"

namespace lilyhop {

void registerRetroReplayHooks() {
    engine::addSessionStartHook(
        [](engine::Session&, engine::AssetLibrary& library, const std::string& startScene) {
            resetRetroRecord();
            // A later retro stage named on the command line starts a fresh run, with
            // the lives and score a first stage gives (its own rules are untouched).
            if (sceneHoldsComponent(library, startScene, AppManager_Retro::kTypeName)) {
                AppManager_RetroRecord::lfeCount = AppManager_Retro::kStartLives;
                UI_TextManagerRecord::presentScore = 0;
            }
        });
    engine::setFinalStateHook("retro", [](engine::World& world) {
        return stagedRunEnd(world, AppManager_RetroRecord::lfeCount);
    });
}

}  // namespace lilyhop
