#include "game/audio/StageMusic.h"

#include "engine/components/audio_source.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "game/audio/music_family.h"
#include "game/audio/music_object.h"

namespace lilyhop {

void StageMusic::start() {
    if (!changTrack) {
        // The carried-over track plays on without a restart, but a stored
        // "off" is honoured here too (a loading button may have lifted it).
        thsMus = findMusicObject(world(), kStageMusic);
        if (engine::SceneObject* kept = thsMus.get()) {
            if (storedMusicSetting(session(), kStageMusic) == MusicSetting::Off)
                setMusicVolume(kept, 0);
            return;
        }
        // Nothing carried over (reached from the menu, or started on its
        // own): the scene starts its own track.
        if (plyWhMusic) invoke("newTrack", kTrackStartDelay);
        return;
    }
    dropMusicObjects(world(), kStageMusic);
    invoke("newTrack", kTrackStartDelay);
}

void StageMusic::newTrack() {
    const bool silent =
        setVolumeZero || storedMusicSetting(session(), kStageMusic) == MusicSetting::Off;
    engine::SceneObject* copy = startMusicCopy(world(), plyWhMusic, kStageMusic, silent);
    thsMus = copy;
    if (!copy) return;
    if (engine::AudioSource* source = musicSource(copy)) source->setPitch(pitc);
}

}  // namespace lilyhop
