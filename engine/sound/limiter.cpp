/*
 * Follows the input's peak, rising at once and decaying per sample, and divides by it while above
 * 1.
 */
#include "engine/sound/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/soft_clip.h"

namespace engine {

Limiter::Limiter(int sampleRate, float releaseSeconds)
    : decay_(static_cast<float>(std::exp(-1.0 / (std::max(1, sampleRate) * releaseSeconds)))) {}

float Limiter::process(float x) {
    // An infinity would stay in peak_ for good, as decay cannot shrink it.
    if (!std::isfinite(x)) x = 0.0f;
    float level = std::fabs(x);
    peak_ = level > peak_ ? level : peak_ * decay_;
    return softClip(x * gain());
}

}  // namespace engine
