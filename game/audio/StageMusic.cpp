#include "game/audio/StageMusic.h"

#include "engine/components/audio_source.h"
#include "engine/core/world.h"
#include "game/audio/music_family.h"
#include "game/audio/music_object.h"

namespace lilyhop {

void StageMusic::start() {
    if (!changTrack) {
        // The carried-over track plays on without a restart, but a stored
        // "off" is honoured here too (a loading button may have lifted it).
        thsMus = findMusicObject(world(), kStageMusic);
        if (engine::SceneObject* kept = thsMus.get())
            if (storedMusicSetting(kStageMusic) == MusicSetting::Off) setMusicVolume(kept, 0);
        return;
    }
    dropMusicObjects(world(), kStageMusic);
    invoke("newTrack", kTrackStartDelay);
}

void StageMusic::newTrack() {
    engine::SceneObject* copy = startMusicCopy(plyWhMusic, kStageMusic);
    thsMus = copy;
    if (!copy) return;
    if (engine::AudioSource* source = musicSource(copy)) source->setPitch(pitc);
    if (storedMusicSetting(kStageMusic) == MusicSetting::Off) setMusicVolume(copy, 0);
    if (setVolumeZero) setMusicVolume(copy, 0);
}

}  // namespace lilyhop
