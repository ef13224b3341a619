#pragma once
// AutoMove: slides its object by (xMov, yMov) along its own axes over `time`
// seconds, linear, after `delay` seconds, and plays the whoosh template (if
// one is set) when the slide begins (playSFX, a delayed call).
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class AutoMove : public engine::Component {
  public:
    static constexpr const char* kTypeName = "AutoMove";
    static void describe(engine::TypeBuilder<AutoMove>& t) {
        t.field("delay", &AutoMove::delay);
        t.field("xMov", &AutoMove::xMov);
        t.field("yMov", &AutoMove::yMov);
        t.field("time", &AutoMove::time);
        t.field("SFX_WhooshEffect", &AutoMove::SFX_WhooshEffect);
        t.method("playSFX", &AutoMove::playSFX);
    }

    float delay = 0;                       // editor: seconds before the slide
    float xMov = 0;                        // editor: slide, world units along the object's x
    float yMov = 0;                        // editor: slide, world units along the object's y
    float time = 1;                        // editor: seconds of the slide
    engine::TemplateRef SFX_WhooshEffect;  // editor, optional: sound at the start

    // Plays SFX_WhooshEffect when it is set (delayed call).
    void playSFX();

    void start() override;
};

}  // namespace lilyhop
