#include "engine/components/audio_source.h"

namespace engine {
namespace {
Mixer* g_mixer = nullptr;
}

void setActiveMixer(Mixer* mixer) { g_mixer = mixer; }
Mixer* activeMixer() { return g_mixer; }

void AudioSource::play() {
    stop();
    if (!g_mixer || !clip.clip) return;
    voice_ = g_mixer->play(clip.clip, volume, pitch, loop);
    sentVolume_ = volume;
    sentPitch_ = pitch;
}

void AudioSource::stop() {
    if (g_mixer && voice_.valid()) g_mixer->stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const { return g_mixer && voice_.valid() && g_mixer->isPlaying(voice_); }

void AudioSource::setVolume(float v) {
    volume = v;
    if (g_mixer && voice_.valid()) g_mixer->setVolume(voice_, v);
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

void AudioSource::onDisable() { stop(); }

void AudioSource::update(float) {
    // Editor-style direct writes to the fields reach the voice too.
    if (volume != sentVolume_) setVolume(volume);
    if (pitch != sentPitch_) setPitch(pitch);
}

}  // namespace engine
