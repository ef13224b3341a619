#pragma once
// Surv_NrMiss: a near-miss trigger next to a hazard. When the frog enters it,
// it checks 0.25 s later whether the run is still live; if so it shows its
// text and effect, pays 2 (6 with the multiplier) and removes itself, so it
// pays at most once. A frog that died in those 0.25 s gets nothing.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class Surv_NrMiss : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_NrMiss";
    static void describe(engine::TypeBuilder<Surv_NrMiss>& t) {
        t.field("Txt_NrMis", &Surv_NrMiss::Txt_NrMis);
        t.field("Exp_NrMis", &Surv_NrMiss::Exp_NrMis);
        t.method("ChkColl", &Surv_NrMiss::ChkColl);
    }
    static constexpr float kCheckAfter = 0.25f;

    engine::TemplateRef Txt_NrMis, Exp_NrMis;

    void ChkColl();
    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace lilyhop
