#pragma once
// Makes the front-end components loadable by name from scene and template files.

namespace lilyhop {

// Registers LoadScreen.
void registerFrontendComponents();

}  // namespace lilyhop
