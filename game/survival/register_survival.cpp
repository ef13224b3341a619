/*
 * Gathers the survival mode's registrations into one call, made up of its components, the advert
 * components and the state records. A new component of the mode needs both its include and its
 * line here.
 */
#include "game/survival/register_survival.h"

#include "engine/core/component_type.h"
#include "engine/services/advert_desktop.h"
#include "game/survival/AppManager_Surv.h"
#include "game/survival/AutoYposition.h"
#include "game/survival/BG_Manag.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/RowMarkerAutoPosition.h"
#include "game/survival/Surv_ClrTxt.h"
#include "game/survival/Surv_GmeOvtTxt.h"
#include "game/survival/Surv_InitTxtMgr.h"
#include "game/survival/Surv_NrMiss.h"
#include "game/survival/Surv_ObjRwCtrl.h"
#include "game/survival/Surv_ResetPosit.h"
#include "game/survival/Surv_RiverObj.h"
#include "game/survival/Surv_StgsRvsMveMgr.h"
#include "game/survival/Surv_TxtMgr.h"
#include "game/survival/cmFllw.h"
#include "game/survival/surv_RdyTxtSeq.h"
#include "game/survival/survival_state.h"

namespace lilyhop {

void registerSurvivalComponents() {
    engine::registerComponent<AppManager_Surv>();
    engine::registerComponent<Frg_Surv>();
    engine::registerComponent<BG_Manag>();
    engine::registerComponent<Surv_ObjRwCtrl>();
    engine::registerComponent<RowMarkerAutoPosition>();
    engine::registerComponent<AutoYposition>();
    engine::registerComponent<Surv_ResetPosit>();
    engine::registerComponent<Surv_RiverObj>();
    engine::registerComponent<Surv_StgsRvsMveMgr>();
    engine::registerComponent<Surv_TxtMgr>();
    engine::registerComponent<Surv_NrMiss>();
    engine::registerComponent<Surv_InitTxtMgr>();
    // This type and Surv_ClrTxt are registered, but their shared base RandomLine is not: it has no
    // kTypeName or describe of its own.
    engine::registerComponent<Surv_GmeOvtTxt>();
    engine::registerComponent<Surv_ClrTxt>();
    // Not to be confused with camFllw, the test scene's camera, which
    // registerSurvivalTestComponents registers.
    engine::registerComponent<cmFllw>();
    engine::registerComponent<surv_RdyTxtSeq>();
    engine::registerAdvertComponents();
    // The records have their own function, unlike the test scene's, which are registered inline
    // next to its components.
    registerSurvivalStateRecords();
}

}  // namespace lilyhop
