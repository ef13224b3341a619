/*
 * Registers sixteen component types with the engine, one call each. The headers are included
 * because each registration is a template call on the complete class. AttractDemo is absent from
 * the list since it is a world system, which its own begin adds to the world on first use.
 */
#include "game/frontend/register_frontend.h"

#include "engine/core/component_type.h"
#include "game/frontend/AttractMode.h"
#include "game/frontend/BackKeyButton.h"
#include "game/frontend/BestScoreText.h"
#include "game/frontend/LoadScreen.h"
#include "game/frontend/LogoMgr.h"
#include "game/frontend/MenuObjectMve.h"
#include "game/frontend/MenuPanel.h"
#include "game/frontend/QuitPrompt.h"
#include "game/frontend/ReadyText.h"
#include "game/frontend/ScreenMang.h"
#include "game/frontend/StgBtnMang.h"
#include "game/frontend/TitleScr.h"
#include "game/frontend/TitleTxtMve.h"
#include "game/frontend/UI_NavMang.h"
#include "game/frontend/UI_TitleButtonMove.h"
#include "game/frontend/UIbtnSlecSFX.h"

namespace lilyhop {

// A new front-end component needs its include above and a line here. Names given in a class's
// describe have to stay in step with the strings its code passes to invoke, such as "loadScene" in
// ScreenMang.
void registerFrontendComponents() {
    engine::registerComponent<LoadScreen>();
    engine::registerComponent<UI_NavMang>();
    engine::registerComponent<StgBtnMang>();
    engine::registerComponent<UIbtnSlecSFX>();
    engine::registerComponent<ScreenMang>();
    engine::registerComponent<LogoMgr>();
    engine::registerComponent<TitleScr>();
    engine::registerComponent<TitleTxtMve>();
    engine::registerComponent<UI_TitleButtonMove>();
    engine::registerComponent<MenuObjectMve>();
    engine::registerComponent<ReadyText>();
    engine::registerComponent<MenuPanel>();
    engine::registerComponent<QuitPrompt>();
    engine::registerComponent<BestScoreText>();
    engine::registerComponent<AttractMode>();
    engine::registerComponent<BackKeyButton>();
}

}  // namespace lilyhop
