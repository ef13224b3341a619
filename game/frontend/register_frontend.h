#pragma once
// Makes the front-end components loadable by name from scene and template files.

namespace lilyhop {

// Registers the menu, splash, title and banner components and their helpers.
void registerFrontendComponents();

}  // namespace lilyhop
