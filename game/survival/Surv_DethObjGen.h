#pragma once
// Surv_DethObjGen: fills the open water of a hand-made river row with hidden
// kill objects. The row lists its logs left to right (RvrObj_Lst, at least
// two), each with two child markers "LH_Edge" and "RH_Edge" at its ends.
// 0.05 s after start (when the logs have pushed themselves) Init copies
// Prf_DethObj into each gap between neighbours and into the gap across the
// wrap, as a child of the generator at the first log's height, scaled in x to
// the gap less 1.1 units and pushed with the first log's sped in the row's
// direction (that of the second log), so the kill objects drift with the logs
// and wrap with them.
//
// The 1.1 units are open water that forgives: with the kill-object template
// 1 unit wide at scale 1 (see SurvDethObj), 0.55 of water at each log end does
// not kill. A gap no wider than that forgiving water gets no kill object at
// all (the frog may stand in it until a log end or a kill object drifts
// into it), the wrap gap included: a kill object of zero or negative width
// would be no collider at all.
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

    static constexpr float kForgiving = 1.1f;   // water that never kills, both log ends together
    static constexpr float kInitDelay = 0.05f;  // s after start

    // ---- editor fields
    std::vector<engine::ObjectRef> RvrObj_Lst;  // the logs, left to right
    engine::TemplateRef Prf_DethObj;            // a hidden row object tagged "Kill"

    // ---- working state
    std::vector<engine::ObjectRef> dethObj_Lst;  // the kill objects made
    engine::ObjectRef finlObj;                   // the last log
    bool lft = false;                            // the row's direction (second log's)
    int objCntr = 0;                             // gap being filled
    float xSpnPosit = 0, xScal = 0;
    float finlObjXgap_L = 0, finlObjXgap_R = 0, finObjXgap_Tot = 0;
    engine::ObjectRef LH_Edge, RH_Edge;
    engine::ObjectRef L_HorizReset, R_HorizReset;

    void Init();
    void start() override;

    // The x-scale of the kill object for a gap of `gap` units; 0 or less means none.
    static float killScale(float gap) { return gap - kForgiving; }

  private:
    engine::SceneObject* makeKill(float x, float width, float y);
};

}  // namespace lilyhop
