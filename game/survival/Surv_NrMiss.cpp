/*
 * Splits a near miss into two steps: the trigger only schedules ChkColl by name, and ChkColl reads
 * the session record to decide whether anything is paid.
 */
#include "game/survival/Surv_NrMiss.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

void Surv_NrMiss::onTriggerEnter(engine::Collider2D& other) {
    if (other.object().compareTag("Player")) invoke("ChkColl", kCheckAfter);
}

void Surv_NrMiss::ChkColl() {
    if (!AppManager_SurvRecord::in(session()).gamIsActv) return;
    // Read after the delay, so the text and effect appear where the trigger is now, not where the
    // frog entered it.
    const engine::Vec3 at = object().position();
    engine::instantiate(world(), Txt_NrMis, at);
    engine::instantiate(world(), Exp_NrMis, at);
    paySurvivalPoints(session(), AppManager_SurvRecord::in(session()).multIsActv ? 6 : 2);
    world().destroy(&object());
}

}  // namespace lilyhop
