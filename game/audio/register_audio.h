#pragma once
// Makes the music components loadable by name from scene and template files.

namespace lilyhop {

// Registers MusicManager, StageMusic, MusicSwitchManager, MusicTitle and
// MusicTitleBtn_Steam.
void registerAudioComponents();

}  // namespace lilyhop
