#pragma once
// Output stage of the mixer: keeps a sum of many voices inside [-1, 1] without
// harsh clipping.

namespace engine {

// A peak limiter followed by softClip. The gain drops at once when the input peak
// exceeds 1 and recovers smoothly over `releaseSeconds`, so a burst of loud voices is
// turned down as a whole instead of being squared off; softClip rounds whatever
// peaks remain. Signals that stay within kSoftClipKnee pass unchanged.
class Limiter {
  public:
    explicit Limiter(int sampleRate, float releaseSeconds = 0.15f);

    // Processes one sample; output always in [-1, 1].
    float process(float x);
    // Current gain applied before softClip, in (0, 1].
    float gain() const { return peak_ > 1.0f ? 1.0f / peak_ : 1.0f; }
    void reset() { peak_ = 0.0f; }

  private:
    float peak_ = 0.0f;  // decaying peak of |input|
    float decay_;        // per-sample peak decay factor
};

}  // namespace engine
