#pragma once
// NewTrale: a trail emitter that drops a piece `pref_Trale` at its position
// each time its clock is strictly past `Inter` seconds, then restarts the
// clock. With frames of dt, pieces come every whole number of frames just
// over Inter. How long a piece lives and how it looks is set on its template.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class NewTrale : public engine::Component {
  public:
    static constexpr const char* kTypeName = "NewTrale";
    static void describe(engine::TypeBuilder<NewTrale>& t) {
        t.field("pref_Trale", &NewTrale::pref_Trale);
        t.field("Inter", &NewTrale::Inter);
    }

    // ---- editor fields
    engine::TemplateRef pref_Trale;  // the trail piece
    float Inter = 0.05f;             // seconds between pieces

    // ---- working state
    float tmr = 0;  // emission clock, s

    void update(float dt) override;
};

}  // namespace lilyhop
