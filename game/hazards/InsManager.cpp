/*
 * Each frame adds play time to a clock, and at the interval a slot is drawn, its object looked up
 * and the fly and its effect copied there. Which slots are filled is read afresh from the shared
 * stage record, so nothing here marks a slot as taken.
 */
#include "game/hazards/InsManager.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

void InsManager::update(float dt) {
    if (stage().isPlaying) tmr += dt;
    if (tmr >= kFlyInterval && stage().isPlaying) {
        targetSelected = false;
        // Zeroed before the draw, so a mark with no free slot still waits a full interval for the
        // next try.
        tmr = 0;
        chooseFlySlot();
    }
}

bool InsManager::slotFilled(int slot) {
    switch (slot) {
        case 0:
            return stage().target0Done;
        case 1:
            return stage().target1Done;
        case 2:
            return stage().target2Done;
        case 3:
            return stage().target3Done;
        default:
            // An unknown slot counts as filled, so it can never be chosen.
            return true;
    }
}

void InsManager::chooseFlySlot() {
    bool anyFree = false;
    for (int s = 0; s < kSlotCount; ++s) anyFree = anyFree || !slotFilled(s);
    // Without this check the redraw loop below would never end once all slots are filled.
    if (!anyFree) return;
    // Redrawing until a free slot comes up makes every free slot equally likely.
    do {
        // The upper bound is exclusive: 0 to 3 come up.
        randomTargetSelector = session().random().integer(0, kSlotCount);
    } while (slotFilled(randomTargetSelector));
    thisTarget = slotObject(randomTargetSelector);
    targetSelected = true;
    if (engine::SceneObject* slot = thisTarget.get()) placeFly(*slot);
}

void InsManager::placeFly(engine::SceneObject& slot) {
    const engine::Vec3 at = slot.position();
    engine::instantiate(world(), Prf_Fly, {at.x, at.y + kFlyRise, 0}, {0, 0, 0});
    engine::instantiate(world(), Expl_FlyAppear, at, {0, 0, 0});
}

engine::SceneObject* InsManager::slotObject(int slot) const {
    switch (slot) {
        case 0:
            return target0.get();
        case 1:
            return target1.get();
        case 2:
            return target2.get();
        case 3:
            return target3.get();
        default:
            return nullptr;
    }
}

}  // namespace lilyhop
