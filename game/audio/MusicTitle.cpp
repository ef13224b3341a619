/*
 * Runs the stage-music slider in two phases: the stored setting is first shown with presses
 * ignored, then each value change flips it.
 */
#include "game/audio/MusicTitle.h"

#include "engine/core/session.h"
#include "engine/core/world.h"
#include "game/audio/music_family.h"
#include "game/audio/music_object.h"
#include "game/audio/music_switch_view.h"

namespace lilyhop {

void MusicTitle::start() {
    couldAdjustVal = false;
    invoke("lookMusic", kShowStateDelay);
    invoke("userCouldChange", kAcceptPressDelay);
}

void MusicTitle::lookMusic() {
    thisMus = findMusicObject(world(), kStageMusic);
    const MusicSetting setting = storedMusicSetting(session(), kStageMusic);
    applyMusicSetting(thisMus.get(), setting);
    // The slider shows the stored setting even when no music plays.
    showSettingOnSlider(thisSwi.get(), setting);
}

void MusicTitle::userCouldChange() {
    couldAdjustVal = true;
}

void MusicTitle::switched() {
    if (!couldAdjustVal) return;
    if (!thisMus) thisMus = findMusicObject(world(), kStageMusic);
    // With 0 stored, the flip writes 1 and returns Off, so the volume becomes 0. The slider is not
    // set here, as moving it could run `switched` again.
    applyMusicSetting(thisMus.get(), flipStoredMusicSetting(session(), kStageMusic));
}

}  // namespace lilyhop
