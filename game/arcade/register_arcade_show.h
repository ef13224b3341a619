#pragma once
// Registration of the arcade score display, pop-ups and death and arrival
// animations.

namespace lilyhop {

// Registers UI_TextManager, TxtFlying, TEXT_FlyUp, MultiScoreManager,
// FrgDthUI, FrgDthUI_Rvr, FrgSuccess_New and FrgDeth.
void registerArcadeShowComponents();

}  // namespace lilyhop
