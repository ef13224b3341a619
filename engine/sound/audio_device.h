#pragma once
// Sends a Mixer's output to the sound card through SDL.
#include <SDL.h>

#include "engine/sound/mixer.h"

namespace engine {

// Opens the default SDL audio device as float32 stereo at the mixer's sample rate
// (SDL converts if the hardware differs) and plays it; SDL's audio thread calls
// Mixer::mix for every buffer. When constructed muted, or when there is no audio
// device or SDL fails, it stays silent and the game runs on: the reason is reported
// once with logEngine and isOpen() is false. Destruction stops the callback before
// returning, so the mixer may be destroyed right after. The mixer must outlive this.
class AudioOutput {
  public:
    explicit AudioOutput(Mixer& mixer, bool muted = false);
    ~AudioOutput();

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // True when a device is open and being fed.
    bool isOpen() const { return device_ != 0; }

  private:
    static void callback(void* user, Uint8* stream, int bytes);

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystemStarted_ = false;
};

}  // namespace engine
