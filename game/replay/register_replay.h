#pragma once
// Makes the replay components loadable by name from scene and template files.

namespace lilyhop {

// Registers BestRunButton.
void registerReplayComponents();

}  // namespace lilyhop
