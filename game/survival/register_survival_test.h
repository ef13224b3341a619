#pragma once

namespace lilyhop {

// Registers the components of the platform-hopping test scene and makes
// their static flags part of headless dumps.
void registerSurvivalTestComponents();

// Puts the test scene's static flags back to their program-start values (tests).
void resetSurvivalTestRecords();

}  // namespace lilyhop
