#pragma once
// TankFre: a stationary gun. It copies its shell `prf_TnkBlt` at the
// position (x, y and z) of `spnPosit` once its clock is strictly past the
// current wait: the first wait is 4 to 9 whole seconds from start, each later
// one 6 to 11. "Strictly" means a shot comes in the first frame after the
// wait, never in the frame that reaches it exactly. The gun runs from the
// start of its scene. A missing muzzle or template skips the shot but the
// clock is restarted all the same.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class TankFre : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TankFre";
    static void describe(engine::TypeBuilder<TankFre>& t) {
        t.field("spnPosit", &TankFre::spnPosit);
        t.field("prf_TnkBlt", &TankFre::prf_TnkBlt);
    }

    // ---- editor fields
    engine::ObjectRef spnPosit;      // muzzle point
    engine::TemplateRef prf_TnkBlt;  // the shell

    // ---- working state
    float tmr = 0;        // fire clock, s
    float nxtFreTmr = 0;  // current wait between shots, s

    void start() override;
    void update(float dt) override;
};

}  // namespace lilyhop
