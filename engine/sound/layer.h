#pragma once
// One voice of a synthesized sound: an oscillator with pitch sweep, vibrato and
// arpeggio, shaped by an envelope and an optional low-pass filter.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/sound/envelope.h"
#include "engine/sound/wave.h"

namespace engine {

enum class Sweep { Linear, Exponential };

struct Layer {
    Wave wave = Wave::Square;
    // Square waves only: fraction of each cycle spent high, 0.01..0.99.
    float duty = 0.5f;
    // Pitch at the start and at the end of the layer in Hz, swept by `sweep`.
    // For noise this is the rate at which a new random value is drawn.
    float freqStart = 440.0f;
    float freqEnd = 440.0f;
    Sweep sweep = Sweep::Linear;
    // Length in seconds, from the end of `delay`.
    float duration = 0.1f;
    Envelope envelope;
    // Peak amplitude, 0..1.
    float volume = 0.5f;
    // Pitch wobble: `vibratoRate` cycles per second, `vibratoDepth` semitones either way.
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    // Semitone offsets cycled through every `arpeggioStep` seconds; empty = none.
    std::vector<float> arpeggio;
    float arpeggioStep = 0.0f;
    // One-pole low-pass cutoff in Hz on the raw wave; 0 = off.
    float lowpass = 0.0f;
    // Silence before the layer starts, in seconds.
    float delay = 0.0f;
    // Seed of the noise wave; the same seed gives the same noise.
    std::uint32_t seed = 1;
};

// Number of samples `layer` lasts (without its delay) at `sampleRate`.
std::size_t layerFrames(const Layer& layer, int sampleRate);

// Synthesizes `layer` (ignoring its delay) and adds it to `out` from index `offset`
// on; samples that would fall past the end of `out` are dropped. Deterministic.
void addLayer(const Layer& layer, std::span<float> out, std::size_t offset, int sampleRate);

}  // namespace engine
