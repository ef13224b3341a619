#pragma once
// Seedable random draws with the game's rules: an integer draw between a and b
// yields a..b-1 (never b, and a when b <= a); a real draw yields any value
// from a to b inclusive. A run's draws come from its session's generator
// (Session::random()), so a seed repeats a run and two sessions never share
// draws.
#include <cstdint>
#include <random>

namespace engine {

// The seed a generator starts with when nothing seeds it.
inline constexpr std::uint64_t kDefaultRandomSeed = 0x6c696c79686f70ULL;

class Random {
  public:
    explicit Random(std::uint64_t seed = kDefaultRandomSeed) : generator_(seed) {}
    void seed(std::uint64_t seed) { generator_.seed(seed); }
    int integer(int a, int b);     // [a, b)
    float real(float a, float b);  // [a, b]

  private:
    std::mt19937_64 generator_;
};

}  // namespace engine
