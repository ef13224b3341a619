/*
 * Places the heart at start, then gives the growth tween and the sound call the same delay so that
 * they begin together.
 */
#include "game/hazards/RoadHrt.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void RoadHrt::start() {
    const engine::SceneObject* ref = yRefPosit.get();
    const engine::Vec3 p = object().position();
    // Without a reference object the heart keeps its own height; x is kept either way.
    object().setPosition({p.x, ref ? ref->position().y : p.y, 0});
    engine::scaleTo(object(), engine::xy(0.3f, 0.28f), engine::linearOver(0.2f, scalDly));
    invoke("PlySfx", scalDly);
}

void RoadHrt::PlySfx() {
    if (SFX_Pop) engine::instantiate(world(), SFX_Pop, {0, 0, 0});
    engine::instantiate(world(), Exp_HrtApp, object().position());
}

}  // namespace lilyhop
