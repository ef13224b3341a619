/*
 * Makes the display and animation classes known to the engine, apart from the stage components.
 * TxtFlying and UI_TextManager need no link to each other: one raises checkScoreDisplay in the
 * shared record, the other polls it.
 */
#include "game/arcade/register_arcade_show.h"

#include "engine/core/component_type.h"
#include "game/arcade/FrgDeth.h"
#include "game/arcade/FrgDthUI.h"
#include "game/arcade/FrgDthUI_Rvr.h"
#include "game/arcade/FrgSuccess_New.h"
#include "game/arcade/MultiScoreManager.h"
#include "game/arcade/TEXT_FlyUp.h"
#include "game/arcade/TxtFlying.h"
#include "game/arcade/UI_TextManager.h"

namespace lilyhop {

void registerArcadeShowComponents() {
    engine::registerComponent<UI_TextManager>();
    engine::registerComponent<TxtFlying>();
    engine::registerComponent<TEXT_FlyUp>();
    engine::registerComponent<MultiScoreManager>();
    engine::registerComponent<FrgDthUI>();
    engine::registerComponent<FrgDthUI_Rvr>();
    engine::registerComponent<FrgSuccess_New>();
    engine::registerComponent<FrgDeth>();
}

}  // namespace lilyhop
