#pragma once
// Surv_RiverObj: a row object of the survival mode (car, log, pad, snake, or a
// hidden kill object). At start it takes its row marker's height, faces its
// way and pushes itself once (sped + 0.0025, added to its row's push); it may
// show its heart (one time in three; never once a survival stage has been
// started); each frame it wraps at the border it moves towards; a kill object
// removes itself once the frog is 2 units above it. When the frog touches it
// it judges the landing by the x distance d: d < 0.05 perfect (2, or 6 with
// the multiplier), 0.05 <= d < 0.2 good (1, or 3) while its good text still
// exists, purple otherwise; the points are paid in the endless run only.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace engine {
class Rigidbody2D;
}

namespace lilyhop {

class Surv_RiverObj : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_RiverObj";
    static void describe(engine::TypeBuilder<Surv_RiverObj>& t);

    static constexpr float kExtraPush = 0.0025f;
    static constexpr float kPerfect = 0.05f, kGood = 0.2f;

    bool lft = false;
    float sped = 0;
    engine::ObjectRef rwYMark;
    bool isRvrObj = false;
    bool isDethObj = false;
    engine::ObjectRef mainSprt;
    engine::ObjectRef hitEff_Grn, hitEff_Blu, hitEff_Purp;
    engine::ObjectRef Txt_PerfJmp, Txt_GoodJmp;
    engine::ObjectRef hertObj;
    engine::TemplateRef Exp_RvrHit, Exp_perf, Exp_Good;

    engine::ObjectRef frg, L_HorizReset, R_HorizReset;
    engine::CompRef<engine::Rigidbody2D> rigBdy;
    float hitXpositDiff = 0;

    void destHrt();
    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Applies the push of `force` in x once (for the row and reversal groups).
    void push(float force);
};

}  // namespace lilyhop
