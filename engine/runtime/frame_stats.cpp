/*
 * Turns the stored frame samples into percentiles and a text report. The timing queries each pass
 * a getter to one shared template, which copies the chosen values, sorts the copy and picks ranks
 * from it, so samples_ keeps its frame order and each query sorts again.
 */
#include "engine/runtime/frame_stats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

template <class F>
Percentiles FrameStats::of(std::size_t first, F value) const {
    std::vector<float> v;
    for (std::size_t i = first; i < samples_.size(); ++i) v.push_back(value(samples_[i]));
    // With `first` at or past the end the result is all zeros; the ranks and back() below need at
    // least one value.
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    // Nearest rank: the smallest value with at least p of the samples at or below it.
    auto rank = [&](double p) {
        // Adding 0.999999 before truncating rounds up: for 10 samples p50 gives 5.999999, so k is
        // 5 and v[4] is taken, while p99 gives 10.899999, so v[9].
        std::size_t k =
            static_cast<std::size_t>(std::max(1.0, p * static_cast<double>(v.size()) + 0.999999));
        return v[std::min(k, v.size()) - 1];
    };
    return {rank(0.5), rank(0.99), v.back()};
}

Percentiles FrameStats::simulate(std::size_t first) const {
    return of(first, [](const FrameSample& s) { return s.simulateMs; });
}
Percentiles FrameStats::draw(std::size_t first) const {
    return of(first, [](const FrameSample& s) { return s.drawMs; });
}
Percentiles FrameStats::present(std::size_t first) const {
    return of(first, [](const FrameSample& s) { return s.presentMs; });
}
Percentiles FrameStats::cpu(std::size_t first) const {
    // Summed per frame before ranking: simulate times 1 and 5 with draw times 5 and 1 have a worst
    // of 6, not 10.
    return of(first, [](const FrameSample& s) { return s.simulateMs + s.drawMs; });
}

double FrameStats::gameFramesPerDisplayed(std::size_t first) const {
    if (first >= samples_.size()) return 0;
    double total = 0;
    for (std::size_t i = first; i < samples_.size(); ++i) total += samples_[i].gameFrames;
    return total / static_cast<double>(samples_.size() - first);
}

std::string FrameStats::report(std::size_t first) const {
    std::string out;
    char line[128];
    auto add = [&](const char* name, Percentiles p) {
        std::snprintf(line, sizeof line, "%-8s p50 %6.3f  p99 %6.3f  worst %7.3f ms\n", name, p.p50,
                      p.p99, p.worst);
        out += line;
    };
    add("simulate", simulate(first));
    add("draw", draw(first));
    add("present", present(first));
    add("sim+draw", cpu(first));
    std::snprintf(
        line, sizeof line, "game frames per displayed frame %.2f over %zu displayed frames\n",
        gameFramesPerDisplayed(first), samples_.size() > first ? samples_.size() - first : 0);
    out += line;
    return out;
}

}  // namespace engine
