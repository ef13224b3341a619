#pragma once
// Registers the retro components (AppManager_Retro, TimerBarManager,
// RetroFrogCtrl, RetroCroc, RetroLillipad, InsectManagerRetro, RetroBarTint)
// and the retro stage record for headless dumps.

namespace lilyhop {

void registerRetroComponents();

}  // namespace lilyhop
