#pragma once
// surv_RdyTxtSeq: the opening title of a run, with m = mveTme: the two bands
// slide in over m (whoosh at m/2), the main text shows at m and shakes at
// m + 0.5 (with its sound), and at m + 1 it goes with a whoosh while the bands
// leave, the lower one right and the upper one left. It never holds the frog.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class surv_RdyTxtSeq : public engine::Component {
  public:
    static constexpr const char* kTypeName = "surv_RdyTxtSeq";
    static void describe(engine::TypeBuilder<surv_RdyTxtSeq>& t);

    engine::ObjectRef Rdy_Main, Rdy_Upper, Rdy_Lower;
    float mveTme = 0.4f;
    engine::TemplateRef SFX_Whoosh, SFX_Shak;

    void ShwMainTxt();
    void PlyWhooshIn();
    void PlyRedyTxtShk();
    void TnOffMainTxt();
    void start() override;
};

}  // namespace lilyhop
