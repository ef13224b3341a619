/*
 * Sends the heart to the icon with a tween and sets off the arrival by a delayed call of the same
 * 0.2 s, so the two times must be changed together.
 */
#include "game/hazards/FlyingHrt.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

using engine::linearOver;
using engine::xy;

void FlyingHrt::start() {
    targ = world().findWithTag("HeartImg");
    if (engine::SceneObject* icon = targ.get()) {
        const engine::Vec3 at = icon->position();
        engine::moveTo(object(), xy(at.x, at.y), linearOver(0.2f));
        engine::scaleBy(*icon, xy(1.4f, 1.4f), linearOver(0.1f, 0.2f));
        // An absolute target, so the icon settles at one size even when several hearts have each
        // multiplied it by 1.4.
        engine::scaleTo(*icon, xy(0.96f, 1.11f), linearOver(0.125f, 0.401f));
    }
    invoke("PlyExp", 0.2f);
}

void FlyingHrt::PlyExp() {
    // The icon may be gone by now; the effect then plays at the heart, and addMult is set either
    // way.
    const engine::SceneObject* icon = targ.get();
    engine::instantiate(world(), Exp_HrtExp, icon ? icon->position() : object().position());
    AppManager_SurvRecord::in(session()).addMult = true;
    world().destroy(&object());
}

}  // namespace lilyhop
