/*
 * Supplies the callbacks that begin and end a session for the arcade mode. One puts shared arcade
 * state back to its starting values; the other reports score, lives, scene name and frog position.
 * Registration only hands them to the engine, and they run later.
 */
#include "game/arcade/arcade_replay_hooks.h"

#include "engine/core/world.h"
#include "engine/runtime/replay_hooks.h"
#include "game/arcade/MultiScoreManager.h"
#include "game/arcade/direct_stage_launch.h"
#include "game/arcade/shared_state.h"
#include "game/services/Leaderboard_Google.h"

namespace lilyhop {

engine::ReplayFinalState stagedRunEnd(engine::World& world, int lives) {
    engine::ReplayFinalState s;
    s.score = UI_TextManagerRecord::presentScore;
    s.lives = lives;
    s.stage = world.sceneName();
    // With no object tagged "Player", s.frog keeps the value it was constructed with.
    if (engine::SceneObject* frog = world.findWithTag("Player")) s.frog = frog->position().xy();
    return s;
}

void registerArcadeReplayHooks() {
    engine::addSessionStartHook(
        [](engine::Session&, engine::AssetLibrary& library, const std::string& startScene) {
            // The reset comes before the launch step, which sets up a fresh run only while the
            // life count is 0.
            resetArcadeRecords();
            MultiScoreManager::plusMulti = false;
            MultiScoreManager::multiIsAlive = false;
            Leaderboard_Google::postScore = false;
            // A later arcade stage named on the command line starts a fresh run.
            prepareDirectStageLaunch(library, startScene);
        });
    auto arcadeState = [](engine::World& world) {
        return stagedRunEnd(world, AppManagerRecord::lfeCount);
    };
    engine::setFinalStateHook("arcade", arcadeState);
    engine::setFinalStateHook("", arcadeState);  // whole sessions: the score counter is shared
}

}  // namespace lilyhop
