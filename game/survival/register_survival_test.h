#pragma once

namespace lilyhop {

// Registers the components of the platform-hopping test scene and makes
// their static flags part of headless dumps.
void registerSurvivalTestComponents();

}  // namespace lilyhop
