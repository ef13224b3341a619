/*
 * Passes samples up to the knee unchanged, bends louder ones smoothly toward 1 or -1, and zeroes
 * NaN.
 */
#include "engine/sound/soft_clip.h"

#include <cmath>

namespace engine {

float softClip(float x) {
    if (std::isnan(x)) return 0.0f;
    float a = std::fabs(x);
    if (a <= kSoftClipKnee) return x;
    constexpr float kRoom = 1.0f - kSoftClipKnee;
    float y = kSoftClipKnee + kRoom * std::tanh((a - kSoftClipKnee) / kRoom);
    return x < 0 ? -y : y;
}

}  // namespace engine
