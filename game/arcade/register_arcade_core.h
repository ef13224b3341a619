#pragma once

namespace lilyhop {

// Registers the arcade stage components: AppManager, FrgMain, StgTmeManager,
// TimeBonusManager and LfeReplen.
void registerArcadeCoreComponents();

}  // namespace lilyhop
