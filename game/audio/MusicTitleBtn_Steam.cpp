/*
 * Shows and flips the stage-music setting through two labels. The first look comes from a delayed
 * call or, when time stands still, from the frame update, whichever is earlier.
 */
#include "game/audio/MusicTitleBtn_Steam.h"

#include "engine/core/blueprint.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "game/audio/music_family.h"
#include "game/audio/music_object.h"
#include "game/audio/music_switch_view.h"

namespace lilyhop {

void MusicTitleBtn_Steam::start() {
    couldAdjustVal = false;
    invoke("userCouldChange", kAcceptPressDelay);
    invoke("lookMusic", kShowStateDelay);
    hideLabels(txt_On, txt_Off);
}

void MusicTitleBtn_Steam::update(float) {
    // A time scale of 0 holds back the delayed call, while update still runs. looked_ limits this
    // path to one look; the delayed call may repeat it later, which only shows the stored setting
    // again.
    if (!looked_ && world().timeScale() == 0) lookMusic();
}

void MusicTitleBtn_Steam::lookMusic() {
    looked_ = true;
    thisMus = findMusicObject(world(), kStageMusic);
    const MusicSetting setting = storedMusicSetting(session(), kStageMusic);
    applyMusicSetting(thisMus.get(), setting);
    // The labels show the stored setting even when no music plays.
    showSettingOnLabels(txt_On, txt_Off, setting);
}

void MusicTitleBtn_Steam::userCouldChange() {
    couldAdjustVal = true;
}

void MusicTitleBtn_Steam::switched() {
    // Placed before the gate so that an early press is still heard.
    if (SFX_Btnprs) engine::instantiate(world(), SFX_Btnprs, {0, 0, 0});
    if (!couldAdjustVal) return;
    if (!thisMus) thisMus = findMusicObject(world(), kStageMusic);
    const MusicSetting setting = flipStoredMusicSetting(session(), kStageMusic);
    applyMusicSetting(thisMus.get(), setting);
    showSettingOnLabels(txt_On, txt_Off, setting);
}

}  // namespace lilyhop
