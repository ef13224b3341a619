#pragma once
// Frame-time statistics of the window: for every displayed frame, the time
// spent simulating (the game frames run for it), drawing (building the
// picture or submitting it to the renderer) and presenting (handing it to
// the display, which includes waiting for vsync), and the number of game
// frames run. Shown by F3 in the window (over the last two seconds) and
// printed at exit by --stats (over the whole run).
#include <string>
#include <vector>

namespace engine {

struct FrameSample {
    float simulateMs = 0, drawMs = 0, presentMs = 0;
    int gameFrames = 0;
};

struct Percentiles {
    float p50 = 0, p99 = 0, worst = 0;
};

class FrameStats {
  public:
    void add(const FrameSample& s) { samples_.push_back(s); }
    std::size_t size() const { return samples_.size(); }

    // Over the samples from index `first` on (all by default).
    Percentiles simulate(std::size_t first = 0) const;
    Percentiles draw(std::size_t first = 0) const;
    Percentiles present(std::size_t first = 0) const;
    // Simulate + draw: the game's own CPU time per displayed frame.
    Percentiles cpu(std::size_t first = 0) const;
    double gameFramesPerDisplayed(std::size_t first = 0) const;

    // The report: one line per part, then the frames per displayed frame.
    std::string report(std::size_t first = 0) const;

  private:
    template <class F>
    Percentiles of(std::size_t first, F value) const;
    std::vector<FrameSample> samples_;
};

}  // namespace engine
