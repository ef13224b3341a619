/*
 * Builds the whole burst within the start step: each pass of the loop copies one particle and
 * hands its flight and shrink to tweens, so no per-frame step is needed. The members written in
 * the loop hold the latest particle's values only.
 */
#include "game/effects/ExplosionObject.h"

#include "engine/core/blueprint.h"
#include "engine/core/scene_object.h"
#include "engine/core/session.h"
#include "engine/tween/tween.h"

namespace lilyhop {

void ExplosionObject::start() {
    using engine::Ease;
    engine::instantiate(world(), SFX_Prf, {0, 0, 0});
    const engine::Vec3 at = object().position();
    // A particleCount of 0 or less makes no particles, though the sound has already been started.
    while (counter < particleCount) {
        const engine::TemplateRef& kind =
            session().random().integer(0, 2) == 0 ? Prf_ExplosionParticle0 : Prf_ExplosionParticle1;
        engine::SceneObject* particle = engine::instantiate(world(), kind, at, {0, 0, 0});
        thisParticle = particle;
        if (!particle) return;

        xDirection = static_cast<float>(session().random().integer(-3, 3));  // -3..2
        yDirection = static_cast<float>(session().random().integer(-3, 3));
        movementSpeed = session().random().real(minimumMovementSpeed, maximumMovementSpeed);
        // A speed of 0 or less would never arrive: such a particle stays put.
        if (movementSpeed > 0) {
            // Flight time is distance over speed: offset (-3, 0) at 1.5 takes 2 s, so the shrink,
            // at most 1.5 s, ends first.
            engine::moveBy(*particle, engine::xy(xDirection, yDirection),
                           {.speed = movementSpeed, .ease = Ease::linear});
        }
        randomScaleToDisappear = session().random().real(1.0f, 1.5f);
        engine::scaleTo(*particle, engine::xy(0, 0),
                        {.time = randomScaleToDisappear, .ease = Ease::linear});
        ++counter;
    }
}

}  // namespace lilyhop
