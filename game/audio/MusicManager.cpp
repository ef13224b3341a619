/*
 * Keeps the menu track that is already playing, or drops it and copies the scene's own on a
 * delayed call, so the old object is destroyed before the new one exists.
 */
#include "game/audio/MusicManager.h"

#include "engine/core/session.h"
#include "engine/core/world.h"
#include "game/audio/music_family.h"
#include "game/audio/music_object.h"

namespace lilyhop {

void MusicManager::start() {
    if (!changeMusic) {
        thisTrack = findMusicObject(world(), kMenuMusic);
        return;
    }
    dropMusicObjects(world(), kMenuMusic);
    invoke("playTrack", kTrackStartDelay);
}

void MusicManager::playTrack() {
    const bool silent = storedMusicSetting(session(), kMenuMusic) == MusicSetting::Off;
    // Without a blueprint in playWhichTrack this yields nullptr, leaving thisTrack empty.
    thisTrack = startMusicCopy(world(), playWhichTrack, kMenuMusic, silent);
}

}  // namespace lilyhop
