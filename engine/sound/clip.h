#pragma once
// A synthesized sound or music track, ready for the mixer.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Sample rate of every clip the synthesizer makes, in Hz.
constexpr int kClipSampleRate = 44100;

struct AudioClip {
    std::string name;
    // Mono samples, nominally in [-1, 1].
    std::vector<float> samples;
    // Sample rate of `samples` in Hz; the mixer resamples when its own rate differs.
    int sampleRate = kClipSampleRate;
    // True when the clip is made to repeat seamlessly (music, warning loops). A hint
    // for whoever plays it: the mixer loops only when asked to.
    bool loops = false;

    std::size_t frames() const { return samples.size(); }
    // Length in seconds.
    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

}  // namespace engine
