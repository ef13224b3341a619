/*
 * Shows the controls panel and freezes time in one step; the panel's own active state is the
 * guard, so a repeated press plays no second sound.
 */
#include "game/controls/ControlsBttn.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace lilyhop {

void ControlsBttn::BttnAppear() {
    engine::SceneObject* panel = controlsBttn.get();
    if (!panel || panel->activeSelf()) return;
    engine::instantiate(world(), SFX_BtnPress, {0, 0, 0});
    panel->setActive(true);
    world().setTimeScale(0);
}

}  // namespace lilyhop
