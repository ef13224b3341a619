#pragma once
// TrailEffect: leaves a stream of fading dots behind a moving object (shots,
// the saucer). Every frame it copies `Prf_TrailObject` at the emitter's
// position, gives the dot's sprite renderer one of the three colours (each
// equally likely), fades the dot's opacity from that colour's to 0 over the
// fade time, linear, and destroys it fade time + 0.001 s after it was made.
//
// The fade time is drawn per dot by the kind flags, a later flag overriding
// an earlier one:
//   isPlayerFire  0.1 .. 0.75 s
//   isUFOFire     0.1 .. 0.25 s
//   isAlienFire   0.05 .. 0.15 s
// With no flag set the fade time keeps its last value (0 at first), so the
// dots vanish at once and are destroyed in the next frame.
//
// A dot lives on its own: it is still faded and destroyed when the emitter is
// gone. A missing template skips the frame's dot; a dot without a sprite
// renderer keeps its template colour.
#include "engine/base/math.h"
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class TrailEffect : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TrailEffect";
    static void describe(engine::TypeBuilder<TrailEffect>& t) {
        t.field("Prf_TrailObject", &TrailEffect::Prf_TrailObject);
        t.field("color0", &TrailEffect::color0);
        t.field("color1", &TrailEffect::color1);
        t.field("color2", &TrailEffect::color2);
        t.field("isPlayerFire", &TrailEffect::isPlayerFire);
        t.field("isUFOFire", &TrailEffect::isUFOFire);
        t.field("isAlienFire", &TrailEffect::isAlienFire);
    }

    // Time a dot outlives its fade (s).
    static constexpr float kAfterFade = 0.001f;

    // ---- editor fields
    engine::TemplateRef Prf_TrailObject;   // the dot; has a sprite renderer
    engine::Color color0, color1, color2;  // the three dot colours (RGBA)
    bool isPlayerFire = false;             // kind of shot: selects the fade-time range (see above)
    bool isUFOFire = false;
    bool isAlienFire = false;

    // ---- working state
    float fadeTime = 0;                 // fade time of the current dot, s
    engine::Color thisColor;            // colour chosen for the current dot
    engine::ObjectRef thisTrailObject;  // the dot just made

    void update(float dt) override;
};

}  // namespace lilyhop
