/*
 * Adjusts the row speeds of one world chunk shortly after it starts, then watches the frog's
 * height and destroys the chunk once it is left behind. The speed pass runs once, through a
 * delayed call.
 */
#include "game/survival/BG_Manag.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "game/survival/Surv_ObjRwCtrl.h"
#include "game/survival/endless_ramp.h"

namespace lilyhop {

void BG_Manag::describe(engine::TypeBuilder<BG_Manag>& t) {
    t.field("jmpPosit", &BG_Manag::jmpPosit);
    t.field("rwLst", &BG_Manag::rwLst);
    t.method("MveObjs", &BG_Manag::MveObjs);
}

void BG_Manag::start() {
    plyr = world().findWithTag("Player");
    invoke("MveObjs", 0.013f);
}

void BG_Manag::MveObjs() {
    for (const engine::ObjectRef& ref : rwLst) {
        engine::SceneObject* row = ref.get();
        Surv_ObjRwCtrl* control = row ? row->getComponent<Surv_ObjRwCtrl>() : nullptr;
        if (!control) continue;
        // A zero lstSped means no row has been compared yet, so the first keeps its speed. After a
        // row at 0.030, one at 0.031 is redrawn between 0.033 and 0.036.
        if (lstSped != 0 && std::fabs(control->sped - lstSped) < 0.002f)
            control->sped = session().random().real(control->sped + 0.002f, control->sped + 0.005f);
        // Stores the adjusted speed, so the next row is compared with what this one will really
        // use.
        lstSped = control->sped;
    }
    // The neighbour rule above compares the taught speeds; the ramp scales them all.
    for (const engine::ObjectRef& ref : rwLst)
        if (engine::SceneObject* row = ref.get())
            if (auto* control = row->getComponent<Surv_ObjRwCtrl>())
                control->sped *= EndlessRamp::speedScale(level);
}

void BG_Manag::update(float) {
    const engine::SceneObject* frog = plyr.get();
    // A chunk at y 10 goes once the frog is above 30.
    if (frog && frog->position().y - object().position().y > kRemoveBelow)
        world().destroy(&object());
}

}  // namespace lilyhop
