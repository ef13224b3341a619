/*
 * Turns a Layer into samples and adds them to a shared buffer, so several layers can overlap. For
 * each sample addLayer reads the wave at the current phase, filters it, scales it by envelope and
 * volume, and then advances the phase by the pitch from frequencyAt. Accumulating the phase keeps
 * the wave continuous while the pitch changes.
 */
#include "engine/sound/layer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::size_t layerFrames(const Layer& layer, int sampleRate) {
    // Written as a negation so that a NaN duration also gives 0.
    if (!(layer.duration > 0.0f) || sampleRate <= 0) return 0;
    return static_cast<std::size_t>(std::llround(static_cast<double>(layer.duration) * sampleRate));
}

namespace {

// Pitch in Hz at `time` seconds into a layer of `duration` seconds.
double frequencyAt(const Layer& layer, double time, double duration) {
    double u = duration > 0.0 ? time / duration : 0.0;
    double f0 = layer.freqStart, f1 = layer.freqEnd;
    // The exponential sweep needs both ends above zero, else it falls back to linear. From 220 to
    // 880 Hz, halfway is 440 exponentially but 550 linearly.
    double f = layer.sweep == Sweep::Exponential && f0 > 0.0 && f1 > 0.0 ? f0 * std::pow(f1 / f0, u)
                                                                         : f0 + (f1 - f0) * u;
    double semitones = 0.0;
    if (!layer.arpeggio.empty() && layer.arpeggioStep > 0.0f) {
        auto step = static_cast<std::size_t>(time / layer.arpeggioStep);
        semitones += layer.arpeggio[step % layer.arpeggio.size()];
    }
    if (layer.vibratoRate > 0.0f && layer.vibratoDepth != 0.0f) {
        constexpr double kTwoPi = 6.283185307179586;
        semitones += layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * time);
    }
    // Twelve semitones double the frequency.
    return semitones != 0.0 ? f * std::exp2(semitones / 12.0) : f;
}

}  // namespace

void addLayer(const Layer& layer, std::span<float> out, std::size_t offset, int sampleRate) {
    std::size_t frames = layerFrames(layer, sampleRate);
    if (frames == 0 || offset >= out.size() || sampleRate <= 0) return;
    const double dt = 1.0 / sampleRate;
    const double duration = static_cast<double>(frames) * dt;
    // Time of the last sample, so that the envelope gets a timeLeft of exactly 0 there and the
    // layer ends in silence.
    const double lastTime = static_cast<double>(frames - 1) * dt;
    const double alpha =
        layer.lowpass > 0.0f ? 1.0 - std::exp(-6.283185307179586 * layer.lowpass * dt) : 1.0;

    NoiseSource noise(layer.seed);
    // Noise holds one random value until the phase wraps, so the frequency sets how often the
    // value changes.
    float held = layer.wave == Wave::Noise ? noise.next() : 0.0f;
    double phase = 0.0;
    double filtered = 0.0;
    std::size_t end = std::min(frames, out.size() - offset);
    for (std::size_t i = 0; i < end; ++i) {
        double time = static_cast<double>(i) * dt;
        double raw = layer.wave == Wave::Noise ? held : waveSample(layer.wave, phase, layer.duty);
        filtered = layer.lowpass > 0.0f ? filtered + alpha * (raw - filtered) : raw;
        float level = envelopeLevel(layer.envelope, time, lastTime - time);
        out[offset + i] += static_cast<float>(filtered) * level * layer.volume;

        phase += frequencyAt(layer, time, duration) * dt;
        if (phase >= 1.0) {
            // floor removes several whole cycles at once when the pitch exceeds the sample rate.
            phase -= std::floor(phase);
            if (layer.wave == Wave::Noise) held = noise.next();
        }
    }
}

}  // namespace engine
