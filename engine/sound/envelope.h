#pragma once
// Attack-decay-sustain-release loudness shape of one layer or note.

namespace engine {

// All times in seconds, sustain a level in [0, 1].
// The level rises linearly 0 -> 1 over `attack`, falls to `sustain` over `decay`, and
// holds. Independently, the last `release` seconds before the end fade it linearly to
// zero (the two shapes multiply), so a sound always ends at exactly zero, even when
// attack + decay + release is longer than the sound itself.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
};

// Level at `time` seconds after the start when `timeLeft` seconds remain until the
// end (0 at the very last sample). Result in [0, 1].
float envelopeLevel(const Envelope& envelope, double time, double timeLeft);

}  // namespace engine
