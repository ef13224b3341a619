/*
 * Drives one mixer voice per source, at the source's volume times its session's music or effects
 * level. The sent values record what was last passed on, and update() compares them with the
 * current fields and level to find changes. All sources share one mixer pointer.
 */
#include "engine/components/audio_source.h"

#include "engine/core/session.h"

namespace engine {
namespace {
Mixer* g_mixer = nullptr;
float clamp01(float v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}
}  // namespace

void setActiveMixer(Mixer* mixer) {
    g_mixer = mixer;
}
Mixer* activeMixer() {
    return g_mixer;
}

void setSoundLevels(Session& session, float music, float effects) {
    session.audioLevels().music = clamp01(music);
    session.audioLevels().effects = clamp01(effects);
}
float soundLevel(Session& session, bool music) {
    return music ? session.audioLevels().music : session.audioLevels().effects;
}

void AudioSource::play() {
    // The handle is about to be overwritten, and a looping old voice could then no longer be
    // stopped from here.
    stop();
    if (!g_mixer || !clip.clip) return;
    sentLevel_ = soundLevel(session(), music);
    // Volume 0.5 at level 0.4 starts the voice at 0.2.
    voice_ = g_mixer->play(clip.clip, volume * sentLevel_, pitch, loop);
    sentVolume_ = volume;
    sentPitch_ = pitch;
}

void AudioSource::stop() {
    if (g_mixer && voice_.valid()) g_mixer->stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    return g_mixer && voice_.valid() && g_mixer->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
    volume = v;
    sentLevel_ = soundLevel(session(), music);
    if (g_mixer && voice_.valid()) g_mixer->setVolume(voice_, v * sentLevel_);
    // Recorded even without a voice, so update() does not see the same difference again every
    // frame.
    sentVolume_ = v;
}

void AudioSource::setPitch(float p) {
    pitch = p;
    if (g_mixer && voice_.valid()) g_mixer->setPitch(voice_, p);
    sentPitch_ = p;
}

void AudioSource::onEnable() {
    if (playOnCreate) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::update(float) {
    // Editor-style direct writes to the fields reach the voice too.
    if (volume != sentVolume_ || soundLevel(session(), music) != sentLevel_) setVolume(volume);
    if (pitch != sentPitch_) setPitch(pitch);
}

}  // namespace engine
