/*
 * Runs the wander as a loop: move starts a glide and schedules moveAgain, which raises
 * callMovement for update to clear and call move again.
 */
#include "game/effects/BG_LightManager.h"

#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void BG_LightManager::start() {
    for (const engine::ObjectRef& p :
         {position0, position1, position2, position3, position4, position5}) {
        // Empty references are appended too, so the list holds at least six entries and draws 0 to
        // 5 stay in range.
        positions.push_back(p);
    }
    move();
}

void BG_LightManager::update(float) {
    if (!callMovement) return;
    callMovement = false;
    move();
}

void BG_LightManager::moveAgain() {
    callMovement = true;
}

void BG_LightManager::move() {
    randomMovementPosition = session().random().integer(0, 6);                   // 0..5
    randomMovementTimer = static_cast<float>(session().random().integer(3, 8));  // 3..7 s
    if (randomMovementPosition >= static_cast<int>(positions.size())) return;
    engine::SceneObject* point = positions[randomMovementPosition].get();
    if (!point) return;
    engine::moveTo(object(), engine::xyz(point->position()),
                   {.time = randomMovementTimer, .ease = engine::Ease::linear});
    // Counted from the glide's start: a 5 s glide with a rest of 2 calls moveAgain after 7 s.
    const int rest = session().random().integer(0, 4);  // 0..3 s
    invoke("moveAgain", randomMovementTimer + static_cast<float>(rest));
}

}  // namespace lilyhop
