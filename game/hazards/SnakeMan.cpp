/*
 * Turns frame time into snake copies: update runs the clock and picks a side, and spawn places the
 * copy, or does nothing without a point.
 */
#include "game/hazards/SnakeMan.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

void SnakeMan::start() {
    if (isRapidSpn) tmr = kRapidStartClock;
}

void SnakeMan::update(float dt) {
    tmr += dt;
    if (!stage().isPlaying) return;
    if ((!isRapidSpn && tmr > kSpawnInterval) || (isRapidSpn && tmr > kRapidSpawnInterval)) {
        tmr = 0;
        // The upper bound is never drawn, so this gives 0 or 1 and exactly one of the two ifs
        // below matches.
        randomSpnP = session().random().integer(0, 2);
        if (randomSpnP == 0) spawn(Prf_snakeRight, SpnP_LH);
        if (randomSpnP == 1) spawn(Prf_snakeLeft, SpnP_RH);
    }
}

void SnakeMan::spawn(const engine::TemplateRef& snake, const engine::ObjectRef& point) {
    engine::SceneObject* at = point.get();
    if (!at) return;
    const engine::Vec3 p = at->position();
    engine::instantiate(world(), snake, {p.x, p.y, kSnakeDepth}, {0, 0, 0});
}

}  // namespace lilyhop
