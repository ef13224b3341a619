/*
 * Plays clips through a set of voice slots, resampling each one and summing them into a single
 * limited signal for both channels. play() fills a slot and returns an id made of slot and
 * generation; later calls go through find(), which rejects an id whose generation has moved on.
 * mutex_ guards the shared state, since mix() may run on an audio thread. Volume changes only set
 * targets, and mixing moves the gains towards them in small steps to avoid clicks.
 */
#include "engine/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// std::clamp would let NaN through, and one NaN gain would spoil the whole sum.
float clampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
// The lower bound keeps the rate above zero, so a one-shot voice always moves towards its end.
float clampPitch(float p) {
    return std::isfinite(p) ? std::clamp(p, 1.0f / 16.0f, 16.0f) : 1.0f;
}

int checkedRate(int sampleRate) {
    if (sampleRate < 8000 || sampleRate > 192000)
        throw std::invalid_argument("Mixer: sample rate " + std::to_string(sampleRate) +
                                    " Hz is outside 8000..192000");
    return sampleRate;
}

}  // namespace

// rampStep_ is the gain change per output sample; a full move from 0 to 1 takes kRampSeconds.
Mixer::Mixer(int sampleRate)
    : sampleRate_(checkedRate(sampleRate)),
      rampStep_(1.0f / (kRampSeconds * static_cast<float>(sampleRate))),
      limiter_(sampleRate) {}

// Call with mutex_ held. A fading voice is not found, so it cannot be changed or stopped again.
Mixer::Voice* Mixer::find(VoiceId id) {
    if (!id.valid() || id.slot >= voices_.size()) return nullptr;
    Voice& v = voices_[id.slot];
    return v.active && !v.stopping && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
    return const_cast<Mixer*>(this)->find(id);
}

void Mixer::release(Voice& voice) {
    voice.active = false;
    voice.stopping = false;
    voice.clip = nullptr;
    if (++voice.generation == 0) voice.generation = 1;  // 0 stays the invalid id
}

void Mixer::updateRate(Voice& voice) const {
    // Clip samples to advance per output sample: a 44100 Hz clip at pitch 1 in a 22050 Hz mixer
    // gives 2.0.
    voice.rate = static_cast<double>(voice.pitch) * voice.clip->sampleRate / sampleRate_;
}

// Only the pointer is kept, so the clip must stay alive while the voice sounds, including the fade
// after stop().
VoiceId Mixer::play(const AudioClip* clip, float volume, float pitch, bool loop) {
    if (clip == nullptr || clip->samples.empty() || clip->sampleRate <= 0) return {};
    std::lock_guard lock(mutex_);
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (!v.active) {
            slot = &v;
            break;
        }
    if (slot == nullptr) {
        // Steal the oldest one-shot voice; a fading one goes first.
        for (Voice& v : voices_) {
            // Loops are spared unless fading; if every slot holds a live loop, the new sound is
            // refused with an invalid id.
            if (v.loop && !v.stopping) continue;
            // With start orders 5, 9 (fading) and 7, the voice with 9 is taken; without a fading
            // one it would be 5.
            if (slot == nullptr || (v.stopping && !slot->stopping) ||
                (v.stopping == slot->stopping && v.startOrder < slot->startOrder))
                slot = &v;
        }
        if (slot == nullptr) return {};
        release(*slot);
    }
    // Carried over the reset, so that ids from earlier uses of the slot do not become valid again.
    std::uint32_t generation = slot->generation;
    *slot = Voice{};
    slot->generation = generation;
    slot->clip = clip;
    // Gain and target start equal, so the attack of the sound is not softened by a ramp.
    slot->gain = slot->target = clampVolume(volume);
    slot->pitch = clampPitch(pitch);
    slot->loop = loop;
    slot->active = true;
    slot->startOrder = nextOrder_++;
    updateRate(*slot);
    return {static_cast<std::uint32_t>(slot - voices_.data()), generation};
}

void Mixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    Voice* v = find(id);
    if (v == nullptr) return;
    // The slot keeps sounding for the fade but belongs to no id any more.
    v->stopping = true;
    v->target = 0.0f;
    if (++v->generation == 0) v->generation = 1;
}

// There is no fade here: once this returns, no voice refers to a clip any more.
void Mixer::stopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.active) release(v);
}

void Mixer::setVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->target = clampVolume(volume);
}

void Mixer::setPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) {
        v->pitch = clampPitch(pitch);
        updateRate(*v);
    }
}

void Mixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->loop = loop;
}

bool Mixer::isPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return find(id) != nullptr;
}

int Mixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    // Fading voices count as well, though isPlaying() is already false for their ids.
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Mixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = clampVolume(volume);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void Mixer::pauseAll(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool Mixer::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

// Adds the voice to the even elements of the buffer and returns false once it is over, which tells
// mix() to free the slot.
bool Mixer::mixVoice(Voice& v, float* mono, int frames) {
    const std::vector<float>& samples = v.clip->samples;
    const double length = static_cast<double>(samples.size());
    for (int i = 0; i < frames; ++i) {
        auto index = static_cast<std::size_t>(v.position);
        double frac = v.position - static_cast<double>(index);
        float s0 = samples[index];
        // The last sample blends into the first one of a loop, which keeps the seam smooth, or
        // into silence for a one-shot.
        float s1 = index + 1 < samples.size() ? samples[index + 1] : (v.loop ? samples[0] : 0.0f);
        mono[2 * i] += (s0 + static_cast<float>(frac) * (s1 - s0)) * v.gain;

        if (v.gain < v.target)
            v.gain = std::min(v.target, v.gain + rampStep_);
        else if (v.gain > v.target)
            v.gain = std::max(v.target, v.gain - rampStep_);
        if (v.stopping && v.gain <= 0.0f) return false;

        v.position += v.rate;
        if (v.position >= length) {
            if (!v.loop) return false;
            // fmod keeps the fraction and copes with steps longer than the clip: position 10.5 in
            // a clip of 4 samples becomes 2.5.
            v.position = std::fmod(v.position, length);
        }
    }
    return true;
}

void Mixer::mix(float* stereoOut, int frames) {
    if (stereoOut == nullptr || frames <= 0) return;
    std::fill(stereoOut, stereoOut + 2 * static_cast<std::size_t>(frames), 0.0f);
    std::lock_guard lock(mutex_);
    // The buffer is already silent; voices, fades and the limiter stand still and resume where
    // they were.
    if (paused_) return;
    // The left channel collects the mono sum; both channels get the limited result.
    for (Voice& v : voices_)
        if (v.active && !mixVoice(v, stereoOut, frames)) release(v);
    for (int i = 0; i < frames; ++i) {
        if (masterGain_ < master_)
            masterGain_ = std::min(master_, masterGain_ + rampStep_);
        else if (masterGain_ > master_)
            masterGain_ = std::max(master_, masterGain_ - rampStep_);
        // The master gain comes before the limiter, so a lower volume also means less limiting.
        float out = limiter_.process(stereoOut[2 * i] * masterGain_);
        stereoOut[2 * i] = out;
        stereoOut[2 * i + 1] = out;
    }
}

}  // namespace engine
