#pragma once
// Registration of the decorative effect components.

namespace lilyhop {

// Registers AutoDelete, MyDelete, AutoMove, AutoTurnOffImage, Effect_Scale,
// PingPongScale, PingPongMve, MyFaScript, MyRotScript, ColorChange, ColorLp,
// BG_LightManager, ExplosionObject and SprtResize.
void registerEffectsComponents();

}  // namespace lilyhop
