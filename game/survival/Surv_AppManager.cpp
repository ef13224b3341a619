/*
 * Runs the spawn, death and reload loop: start arms a delayed frog spawn, and update polls a
 * session-wide flag.
 */
#include "game/survival/Surv_AppManager.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

void Surv_AppManager::start() {
    world().setFrameRateTarget(kFrameRate);
    // The flag outlives the scene, so a value left true would make the first update reload again.
    Surv_AppManagerDeath::in(session()).hsDie = false;
    rec().isPlaying = true;
    invoke("SpnFrg", 0.01f);
}

void Surv_AppManager::SpnFrg() {
    const engine::SceneObject* at = FroggySpnPos.get();
    if (!at) return;
    thsFrg = engine::instantiate(world(), Prf_Froggy, at->position(), {0, 0, 0});
}

void Surv_AppManager::update(float) {
    bool& hsDie = Surv_AppManagerDeath::in(session()).hsDie;
    if (!hsDie) return;
    hsDie = false;
    world().requestSceneLoad(kSceneName);
}

}  // namespace lilyhop
