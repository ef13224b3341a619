#pragma once
// FrgDeth: a spinning death effect on a copied template. The spinning part
// (mainAnim) turns three full times about the screen axis in 0.2 s; 0.9 s
// after the copy it is hidden and the part shown after the spin (fdeFrog),
// hidden until then, appears.
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class FrgDeth : public engine::Component {
  public:
    static constexpr const char* kTypeName = "FrgDeth";
    static void describe(engine::TypeBuilder<FrgDeth>& t) {
        t.field("mainAnim", &FrgDeth::mainAnim);
        t.field("fdeFrog", &FrgDeth::fdeFrog);
        t.method("FdeFrg", &FrgDeth::FdeFrg);
    }

    engine::ObjectRef mainAnim;  // editor: the spinning part
    engine::ObjectRef fdeFrog;   // editor: the part shown after the spin

    static constexpr float kSwapDelay = 0.9f;  // seconds from the copy to the swap
    static constexpr float kSpinTurns = 3;     // whole turns of the spin
    static constexpr float kSpinTime = 0.2f;   // seconds of the spin

    // Hides mainAnim and shows fdeFrog (delayed call).
    void FdeFrg();

    // Hides fdeFrog, schedules FdeFrg and starts the spin (default easing).
    void start() override;
};

}  // namespace lilyhop
