#pragma once
// TargMange: a moving target of the survival scenes. At start it fades to half
// alpha (after 0.01 s), pulses its scale for good, removes itself one time in
// two, takes the height of yPosit and sweeps mveDist along x and back without
// end, each sweep lasting a time drawn once from [mveTme - 1, mveTme]. A frog
// ("Player") touching it stops it; within 0.4 of its centre in x it is a hit
// (Txt_Clr and Exp_TargColl copied, fades out in 1 s, 5 points or 15 with
// the multiplier), otherwise a miss (fades out in 0.6 s, shakes, SFX_TargFail).
// It stays where it was touched, and a later touch is judged again.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class TargMange : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TargMange";
    static void describe(engine::TypeBuilder<TargMange>& t);

    static constexpr float kHitWithin = 0.4f;  // x distance of a hit, world units
    static constexpr int kPoints = 5, kMultPoints = 15;

    // ---- editor fields
    float mveDist = 2;         // one sweep along x, world units
    float mveTme = 3;          // one sweep, s (drawn anew at start)
    engine::ObjectRef yPosit;  // whose y is the target's row
    engine::TemplateRef Txt_Clr, Exp_TargColl, SFX_TargFail;

    // ---- working state
    float hitXpositDiff = 0;  // |target x - frog x| at the last touch

    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace lilyhop
