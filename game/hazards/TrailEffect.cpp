#include "game/hazards/TrailEffect.h"

#include "engine/components/sprite_renderer.h"
#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/tween/tween.h"
#include "game/hazards/DelayedRemoval.h"

namespace lilyhop {

void TrailEffect::update(float) {
    engine::SceneObject* dot =
        engine::instantiate(world(), Prf_TrailObject, object().position(), {0, 0, 0});
    thisTrailObject = dot;
    if (!dot) return;
    if (isPlayerFire) fadeTime = session().random().real(0.1f, 0.75f);
    if (isUFOFire) fadeTime = session().random().real(0.1f, 0.25f);
    if (isAlienFire) fadeTime = session().random().real(0.05f, 0.15f);
    const engine::Color colors[3] = {color0, color1, color2};
    thisColor = colors[session().random().integer(0, 3)];
    // The colour goes on before the fade starts: a fade reads its start value
    // when it starts (at once, having no delay), and it is meant to start from
    // this colour's opacity. A fade time of 0 then leaves the dot invisible.
    if (auto* sprite = dot->getComponent<engine::SpriteRenderer>()) sprite->setColor(thisColor);
    engine::fadeTo(*dot, 0, {.time = fadeTime, .ease = engine::Ease::linear});
    removeAfter(*dot, fadeTime + kAfterFade);
}

}  // namespace lilyhop
