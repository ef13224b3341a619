#pragma once
// Seedable random draws with the game's rules: an integer draw between a and b
// yields a..b-1 (never b, and a when b <= a); a real draw yields any value
// from a to b inclusive. One engine-wide generator, so a seed repeats a run.
#include <cstdint>

namespace engine {

// The seed the generator starts with when nothing seeds it.
inline constexpr std::uint64_t kDefaultRandomSeed = 0x6c696c79686f70ULL;

void seedRandom(std::uint64_t seed);
int randomInt(int a, int b);         // [a, b)
float randomReal(float a, float b);  // [a, b]

}  // namespace engine
