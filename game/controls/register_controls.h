#pragma once
// Makes the controls components loadable by name from scene and template files.

namespace lilyhop {

// Registers FroggyControl, CtrlButtons, ControlsBtnMgr, ControlsBttn and GamePaused.
void registerControlsComponents();

}  // namespace lilyhop
