/*
 * Ties a slider to the stored menu-music setting: a delayed look-up shows the setting, and later
 * presses flip it. The stored value, not the slider's position, decides the new state.
 */
#include "game/audio/MusicSwitchManager.h"

#include "engine/core/session.h"
#include "engine/core/world.h"
#include "game/audio/music_family.h"
#include "game/audio/music_object.h"
#include "game/audio/music_switch_view.h"

namespace lilyhop {

void MusicSwitchManager::start() {
    // Must be false before findMusic runs, since moving the slider there calls `switched`.
    canChangeValue = false;
    invoke("findMusic", kShowStateDelay);
    invoke("userCanChange", kAcceptPressDelay);
}

void MusicSwitchManager::findMusic() {
    thisMusic = findMusicObject(world(), kMenuMusic);
    const MusicSetting setting = storedMusicSetting(session(), kMenuMusic);
    applyMusicSetting(thisMusic.get(), setting);
    // The slider shows the stored setting even when no menu music plays.
    showSettingOnSlider(thisSwitch.get(), setting);
    showSettingOnLabels(onLabel, offLabel, setting);
}

void MusicSwitchManager::userCanChange() {
    canChangeValue = true;
}

void MusicSwitchManager::switched() {
    if (!canChangeValue) return;
    if (!thisMusic) thisMusic = findMusicObject(world(), kMenuMusic);
    // The flip is stored even when no music object was found, so the next track started reads it.
    const MusicSetting setting = flipStoredMusicSetting(session(), kMenuMusic);
    applyMusicSetting(thisMusic.get(), setting);
    showSettingOnLabels(onLabel, offLabel, setting);
}

}  // namespace lilyhop
