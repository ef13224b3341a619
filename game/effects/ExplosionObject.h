#pragma once
// ExplosionObject: a burst. In its start step it plays SFX_Prf and copies
// particleCount particles, each equally likely Prf_ExplosionParticle0 or
// Prf_ExplosionParticle1, at the burst's position. Each particle flies by a
// random whole-unit offset (x and y each -3..2; (0, 0) stays put) at a random
// speed between minimumMovementSpeed and maximumMovementSpeed (units per
// second, linear), and shrinks to scale 0 in x and y over a random 1 to 1.5 s.
// The particle templates set how long the copies live (e.g. AutoDelete).
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class ExplosionObject : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ExplosionObject";
    static void describe(engine::TypeBuilder<ExplosionObject>& t) {
        t.field("Prf_ExplosionParticle0", &ExplosionObject::Prf_ExplosionParticle0);
        t.field("Prf_ExplosionParticle1", &ExplosionObject::Prf_ExplosionParticle1);
        t.field("particleCount", &ExplosionObject::particleCount);
        t.field("minimumMovementSpeed", &ExplosionObject::minimumMovementSpeed);
        t.field("maximumMovementSpeed", &ExplosionObject::maximumMovementSpeed);
        t.field("SFX_Prf", &ExplosionObject::SFX_Prf);
    }

    engine::TemplateRef Prf_ExplosionParticle0;  // editor: one kind of particle
    engine::TemplateRef Prf_ExplosionParticle1;  // editor: the other kind
    int particleCount = 0;                       // editor: particles per burst
    float minimumMovementSpeed = 1;              // editor: units per second
    float maximumMovementSpeed = 2;              // editor: units per second
    engine::TemplateRef SFX_Prf;                 // editor: sound of the burst

    // Working values of the particle being made.
    int counter = 0;
    float movementSpeed = 0;
    float xDirection = 0, yDirection = 0;
    float randomScaleToDisappear = 0;
    engine::ObjectRef thisParticle;

    // Plays the sound and makes the particles. A missing particle template
    // ends the burst at that particle.
    void start() override;
};

}  // namespace lilyhop
