/*
 * Passes the target's position at start to a single tween; the coordinates are read once, and
 * without a target the button keeps its place.
 */
#include "game/frontend/UI_TitleButtonMove.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void UI_TitleButtonMove::start() {
    const engine::SceneObject* target = buttonPosition.get();
    if (!target) return;
    const engine::Vec3 to = target->position();
    engine::moveTo(object(), engine::xy(to.x, to.y),
                   {.time = moveTime, .delay = delay, .ease = engine::Ease::easeOutBack});
}

}  // namespace lilyhop
