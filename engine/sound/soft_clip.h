#pragma once
// Gentle saturation used wherever signals are summed (synth layers, the mixer).

namespace engine {

// Below this magnitude softClip leaves a signal untouched.
constexpr float kSoftClipKnee = 0.75f;

// Maps any value into [-1, 1]: identity for |x| <= kSoftClipKnee, then a tanh curve
// that meets the identity with the same slope, so quiet sounds keep their exact shape
// and loud peaks round off instead of cracking. NaN becomes 0.
float softClip(float x);

}  // namespace engine
