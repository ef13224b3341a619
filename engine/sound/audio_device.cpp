/*
 * Connects a Mixer to an SDL audio device for as long as the object lives. The constructor starts
 * the audio subsystem, opens the device and unpauses it; the two members record how far it got, so
 * the destructor undoes only what succeeded. From then on SDL pulls sound by calling callback,
 * which passes the buffer on to the mixer.
 */
#include "engine/sound/audio_device.h"

#include <string>

#include "engine/base/log.h"

namespace engine {

AudioOutput::AudioOutput(Mixer& mixer, bool muted) : mixer_(mixer) {
    if (muted) {
        logEngine("sound: muted, no audio device opened");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logEngine(std::string("sound: no audio (") + SDL_GetError() + "), playing silently");
        return;
    }
    subsystemStarted_ = true;

    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms at 44100 Hz
    want.callback = &AudioOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware needs.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        logEngine(std::string("sound: cannot open an audio device (") + SDL_GetError() +
                  "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return;
    }
    // SDL opens a device paused; the callback does not run until this call.
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    // SDL_CloseAudioDevice waits for a running callback to finish.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::callback(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<AudioOutput*>(user);
    // SDL counts bytes, the mixer stereo frames of 8 bytes: 8192 bytes are 1024 frames.
    self->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
