/*
 * Computes the attack, decay or sustain level for a moment, then multiplies in the release fade.
 */
#include "engine/sound/envelope.h"

#include <algorithm>

namespace engine {

float envelopeLevel(const Envelope& e, double time, double timeLeft) {
    if (timeLeft <= 0.0 || time < 0.0) return 0.0f;
    double level;
    // An attack or decay of 0 never enters its branch, which avoids a division by zero.
    if (time < e.attack) {
        level = time / e.attack;
    } else if (time < e.attack + e.decay) {
        level = 1.0 - (1.0 - e.sustain) * (time - e.attack) / e.decay;
    } else {
        level = e.sustain;
    }
    if (e.release > 0.0f) level *= std::min(1.0, timeLeft / e.release);
    return static_cast<float>(std::clamp(level, 0.0, 1.0));
}

}  // namespace engine
