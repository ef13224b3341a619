#pragma once
// Oscillator wave shapes and the deterministic noise source behind the "noise" wave.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// "square", "triangle", "saw", "sine" or "noise"; nullopt for anything else.
std::optional<Wave> parseWave(std::string_view name);
std::string_view waveName(Wave wave);

// One sample of a periodic wave at `phase` in [0, 1), in [-1, 1]. Every shape starts
// its cycle at phase 0 (sine and triangle at 0 rising, saw at -1, square at +1).
// `duty` is the fraction of the cycle a square wave spends high, clamped to
// [0.01, 0.99]. Noise is not periodic: use NoiseSource.
float waveSample(Wave wave, double phase, float duty);

// Seeded white noise in [-1, 1]; the same seed always gives the same sequence,
// independent of the engine's global random generator.
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    float next();

  private:
    std::uint32_t state_;
};

}  // namespace engine
