#pragma once
// Surv_DethObjGen: fills the open water of a hand-made river row with hidden
// kill objects. The row lists its logs (RvrObj_Lst, at least two, meant left
// to right), each with two child markers "LH_Edge" and "RH_Edge" at its ends.
// 0.05 s after start (when the logs have pushed themselves) Init orders the
// logs by where they are then (one may already have wrapped, so the list
// order is not trusted) and copies Prf_DethObj into each gap between
// neighbours and into the gap across the wrap, as a child of the generator at
// the first listed log's height, scaled in x to the gap less 1.1 units and
// pushed with the first listed log's sped in the row's direction (that of the
// second listed log), so the kill objects drift with the logs and wrap with
// them. A wrap gap wider than the row (border to border) can only come from
// broken data: it gets no kill object and one log line naming the row.
//
// The 1.1 units are open water that forgives: with the kill-object template
// 1 unit wide at scale 1 (see SurvDethObj), 0.55 of water at each log end does
// not kill. A gap no wider than that forgiving water gets no kill object at
// all (the frog may stand in it until a log end or a kill object drifts
// into it), the wrap gap included: a kill object of zero or negative width
// would be no collider at all. Gaps are compared within kGapTolerance, so a
// gap of exactly 1.1 in the data gets none despite float rounding.
#include <vector>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class Surv_DethObjGen : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Surv_DethObjGen";
    static void describe(engine::TypeBuilder<Surv_DethObjGen>& t);

    static constexpr float kForgiving = 1.1f;      // water that never kills, both log ends together
    static constexpr float kInitDelay = 0.05f;     // s after start
    static constexpr float kGapTolerance = 1e-3f;  // rounding allowed in a gap, units

    // ---- editor fields
    std::vector<engine::ObjectRef> RvrObj_Lst;  // the logs, left to right
    engine::TemplateRef Prf_DethObj;            // a hidden row object tagged "Kill"

    // ---- working state
    std::vector<engine::ObjectRef> dethObj_Lst;  // the kill objects made
    engine::ObjectRef finlObj;                   // the last listed log
    bool lft = false;                            // the row's direction (second log's)
    int objCntr = 0;                             // gap being filled
    float xSpnPosit = 0, xScal = 0;
    float finlObjXgap_L = 0, finlObjXgap_R = 0, finObjXgap_Tot = 0;
    engine::ObjectRef LH_Edge, RH_Edge;
    engine::ObjectRef L_HorizReset, R_HorizReset;

    void Init();
    void start() override;

    // The x-scale of the kill object for a gap of `gap` units.
    static float killScale(float gap) { return gap - kForgiving; }
    // A gap of `gap` units gets a kill object: it is wider than the forgiving
    // water by more than rounding.
    static bool getsKill(float gap) { return killScale(gap) > kGapTolerance; }

  private:
    // A kill object at x, y for a gap of `gap` units (none if it gets none).
    engine::SceneObject* makeKill(float x, float gap, float y);
};

}  // namespace lilyhop
