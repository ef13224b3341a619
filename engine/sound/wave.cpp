/*
 * Maps wave names to shapes and back, and computes single samples: periodic shapes from a phase,
 * noise from a seeded generator.
 */
#include "engine/sound/wave.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<Wave> parseWave(std::string_view name) {
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "sine") return Wave::Sine;
    if (name == "noise") return Wave::Noise;
    return std::nullopt;
}

std::string_view waveName(Wave wave) {
    switch (wave) {
        case Wave::Square:
            return "square";
        case Wave::Triangle:
            return "triangle";
        case Wave::Saw:
            return "saw";
        case Wave::Sine:
            return "sine";
        case Wave::Noise:
            return "noise";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

float waveSample(Wave wave, double phase, float duty) {
    constexpr double kTwoPi = 6.283185307179586;
    switch (wave) {
        case Wave::Square:
            return phase < std::clamp(duty, 0.01f, 0.99f) ? 1.0f : -1.0f;
        // Three straight lines: 0 up to 1 at phase 0.25, down through 0 at 0.5 to -1 at 0.75, then
        // back up to 0.
        case Wave::Triangle:
            if (phase < 0.25) return static_cast<float>(4.0 * phase);
            if (phase < 0.75) return static_cast<float>(2.0 - 4.0 * phase);
            return static_cast<float>(4.0 * phase - 4.0);
        case Wave::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Wave::Noise:
            return 0.0f;
    }
    return 0.0f;
}

float NoiseSource::next() {
    // xorshift32: tiny, fast and identical on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly: 0 maps to -1 and 16777215 to 1. The state never becomes
    // 0, where xorshift would stick, because the constructor replaces a zero seed.
    return static_cast<float>(state_ >> 8) * (2.0f / 16777215.0f) - 1.0f;
}

}  // namespace engine
