/*
 * Makes the effect component classes known to the engine in a single call, with one template
 * instantiation per class. The includes above supply the class definitions those instantiations
 * work on, so a new effect needs both its header there and its own line in the function. The
 * function keeps no state of its own.
 */
#include "game/effects/register_effects.h"

#include "engine/core/component_type.h"
#include "game/effects/AutoDelete.h"
#include "game/effects/AutoMove.h"
#include "game/effects/AutoTurnOffImage.h"
#include "game/effects/BG_LightManager.h"
#include "game/effects/ColorChange.h"
#include "game/effects/ColorLp.h"
#include "game/effects/Effect_Scale.h"
#include "game/effects/ExplosionObject.h"
#include "game/effects/MyDelete.h"
#include "game/effects/MyFaScript.h"
#include "game/effects/MyRotScript.h"
#include "game/effects/PingPongMve.h"
#include "game/effects/PingPongScale.h"
#include "game/effects/PopUpSpacing.h"
#include "game/effects/SprtResize.h"

namespace lilyhop {

void registerEffectsComponents() {
    engine::registerComponent<AutoDelete>();
    engine::registerComponent<MyDelete>();
    engine::registerComponent<AutoMove>();
    engine::registerComponent<AutoTurnOffImage>();
    engine::registerComponent<Effect_Scale>();
    engine::registerComponent<PingPongScale>();
    engine::registerComponent<PingPongMve>();
    engine::registerComponent<MyFaScript>();
    engine::registerComponent<MyRotScript>();
    engine::registerComponent<ColorChange>();
    engine::registerComponent<ColorLp>();
    engine::registerComponent<BG_LightManager>();
    engine::registerComponent<ExplosionObject>();
    engine::registerComponent<SprtResize>();
    engine::registerComponent<PopUpSpacing>();
}

}  // namespace lilyhop
