/*
 * Ties the retro record to sessions and replays through one start hook and one final-state hook.
 */
#include "game/retro/retro_replay_hooks.h"

#include "engine/core/world.h"
#include "engine/runtime/replay_hooks.h"
#include "game/arcade/arcade_replay_hooks.h"
#include "game/retro/retro_state.h"

namespace lilyhop {

void registerRetroReplayHooks() {
    // Static fields outlive a session, so without this reset the next one would begin with old
    // lives and filled slots.
    engine::addSessionStartHook(
        [](engine::AssetLibrary&, const std::string&) { resetRetroRecord(); });
    engine::setFinalStateHook("retro", [](engine::World& world) {
        return stagedRunEnd(world, AppManager_RetroRecord::lfeCount);
    });
}

}  // namespace lilyhop
