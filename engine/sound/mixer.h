#pragma once
// The game's software mixer: plays mono clips as voices into a stereo float stream.
//
// Threads: mix() runs on the audio thread while the game thread calls play(), stop()
// and the setters. One mutex guards all voice state; every call holds it only for a
// short, bounded time (mix() for one buffer of sample arithmetic, no allocation), so
// neither side waits long. All member functions are safe to call from any thread.
//
// Clips are referenced, not copied: a clip must outlive every voice playing it (keep
// the SoundLibrary alive longer than the mixer, or call stopAll() first).
#include <array>
#include <cstdint>
#include <mutex>

#include "engine/sound/clip.h"
#include "engine/sound/limiter.h"

namespace engine {

// Names one playing voice. Each reuse of a mixer slot bumps its generation, so an id
// kept after its voice ended never controls whatever plays in that slot later.
// A default-constructed id is invalid and controls nothing.
struct VoiceId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 = invalid
    bool valid() const { return generation != 0; }
    friend bool operator==(VoiceId a, VoiceId b) = default;
};

class Mixer {
  public:
    // Most voices that sound at once. When all are busy, play() replaces the oldest
    // voice that does not loop; when every voice loops, play() returns an invalid id.
    static constexpr int kMaxVoices = 32;
    // Volume changes and stop() ramp over this time instead of jumping, so they do not
    // click.
    static constexpr float kRampSeconds = 0.004f;

    // `sampleRate` of the output stream in Hz; throws std::invalid_argument unless
    // 8000..192000.
    explicit Mixer(int sampleRate = 44100);

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Starts `clip` from its beginning. `volume` 0..1 (clamped), `pitch` is the speed
    // and pitch factor (1 = as recorded, 2 = an octave up and twice as fast; clamped to
    // 1/16..16). Returns an invalid id for a null or empty clip.
    VoiceId play(const AudioClip* clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false);

    // Fades the voice out over kRampSeconds; the id is dead at once.
    void stop(VoiceId id);
    void stopAll();
    void setVolume(VoiceId id, float volume);  // 0..1, clamped
    void setPitch(VoiceId id, float pitch);    // 1/16..16, clamped
    // A voice whose loop is turned off ends at the next end of its clip.
    void setLoop(VoiceId id, bool loop);
    // True from play() until the voice ends or is stopped (also while paused).
    bool isPlaying(VoiceId id) const;
    // Voices currently sounding, including ones fading out after stop().
    int activeVoices() const;

    // Scales the whole output, 0..1 (clamped).
    void setMasterVolume(float volume);
    float masterVolume() const;

    // While paused, mix() writes silence and no voice advances; voices resume where
    // they were. Used when the game is suspended.
    void pauseAll(bool paused);
    bool paused() const;

    // Writes `frames` interleaved stereo frames (left, right) to `stereoOut`,
    // overwriting it: the sum of all voices times the master volume, through the
    // limiter, so the output stays in [-1, 1]. Non-looping voices that reach the end
    // of their clip end and free their slot; looping ones wrap seamlessly.
    void mix(float* stereoOut, int frames);

    int sampleRate() const { return sampleRate_; }

  private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0.0;  // in clip samples
        double rate = 1.0;      // clip samples per output frame
        float gain = 0.0f;      // current, ramps toward target
        float target = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool active = false;
        bool stopping = false;  // fading out; no id controls it any more
        std::uint32_t generation = 1;
        std::uint64_t startOrder = 0;
    };

    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void release(Voice& voice);  // frees the slot and invalidates its id
    void updateRate(Voice& voice) const;
    // Mixes one voice into the mono accumulator; false once the voice has ended.
    bool mixVoice(Voice& voice, float* mono, int frames);

    const int sampleRate_;
    const float rampStep_;  // gain change per frame
    mutable std::mutex mutex_;
    std::array<Voice, kMaxVoices> voices_{};
    std::uint64_t nextOrder_ = 1;
    float master_ = 1.0f;      // target master volume
    float masterGain_ = 1.0f;  // current, ramps toward master_
    bool paused_ = false;
    Limiter limiter_;
};

}  // namespace engine
