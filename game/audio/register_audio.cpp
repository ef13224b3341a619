/*
 * Registers the six audio component types with the engine; it has to run before scenes that use
 * them are loaded.
 */
#include "game/audio/register_audio.h"

#include "engine/core/component_type.h"
#include "game/audio/MusicManager.h"
#include "game/audio/MusicSwitchManager.h"
#include "game/audio/MusicTitle.h"
#include "game/audio/MusicTitleBtn_Steam.h"
#include "game/audio/StageMusic.h"
#include "game/audio/VolumeSetting.h"

namespace lilyhop {

// A further audio component needs its own call here and its header included above.
void registerAudioComponents() {
    engine::registerComponent<MusicManager>();
    engine::registerComponent<StageMusic>();
    engine::registerComponent<MusicSwitchManager>();
    engine::registerComponent<MusicTitle>();
    engine::registerComponent<MusicTitleBtn_Steam>();
    engine::registerComponent<VolumeSetting>();
}

}  // namespace lilyhop
