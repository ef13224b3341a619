#include "engine/base/random.h"

namespace engine {

int Random::integer(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(generator_);
}

float Random::real(float a, float b) {
    if (b <= a) return a;
    // 24 bits of randomness mapped onto [0, 1] inclusive of both ends.
    std::uint64_t bits = generator_() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return a + (b - a) * t;
}

}  // namespace engine
