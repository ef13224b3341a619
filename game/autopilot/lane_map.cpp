/*
 * Sorts a view's kill zones and rafts into lists per lane once, so that each later question looks
 * only at the lanes a path touches. The lists hold indices into the view's own vectors and are not
 * refreshed after construction. lanesOf() turns a y span into lanes both when zones are filed and
 * when firstKill() looks them up, which keeps the two in agreement. standUntil() is a firstKill()
 * on a path without y speed, while raftUnder() reads the raft lists alone.
 */
#include "game/autopilot/lane_map.h"

#include <algorithm>
#include <cmath>

namespace lilyhop::autopilot {

LaneMap::LaneMap(const StageView& view, const HopModel& model)
    : view_(view), hopLength_(model.hopLength > 0 ? model.hopLength : 1) {
    // Must come first: the list sizes, lanesOf() and inRange() all depend on topLane_.
    topLane_ = laneOf(view.topY);
    const std::size_t lanes = std::max(0, topLane_ + 1 + 2 * kLaneSlack);
    laneZones_.resize(lanes);
    pairZones_.resize(lanes);
    raftsByLane_.resize(lanes);
    for (int i = 0; i < int(view.zones.size()); ++i) {
        const DriftBox& b = view.zones[i].box;
        const auto [from, to] = lanesOf(b.y - b.halfH, b.y + b.halfH);
        for (int lane = from; lane <= to; ++lane) laneZones_[lane + kLaneSlack].push_back(i);
        // A hop spans two neighbouring lanes: list each zone once per pair.
        for (int lane = std::max(from - 1, -kLaneSlack); lane <= to; ++lane)
            pairZones_[lane + kLaneSlack].push_back(i);
    }
    // A raft is filed by its centre in a single lane, unlike a zone, which goes into each lane its
    // box reaches.
    for (int i = 0; i < int(view.rafts.size()); ++i) {
        const int lane = laneOf(view.rafts[i].box.y);
        if (inRange(lane)) raftsByLane_[lane + kLaneSlack].push_back(i);
    }
}

int LaneMap::laneOf(float y) const {
    return int(std::lround((y - view_.bottomY) / hopLength_));
}

bool LaneMap::riverLane(int lane) const {
    return inRange(lane) && !raftsByLane_[lane + kLaneSlack].empty();
}

std::pair<int, int> LaneMap::lanesOf(float y0, float y1) const {
    int from = int(std::ceil((y0 - view_.bottomY) / hopLength_ - 0.5f));
    int to = int(std::floor((y1 - view_.bottomY) / hopLength_ + 0.5f));
    return {std::max(from, -kLaneSlack), std::min(to, topLane_ + kLaneSlack)};
}

std::optional<double> LaneMap::firstKill(const FrogPath& path, float margin, int maxLane) const {
    const double yEnd = path.y + path.vy * (path.to - path.from);
    auto [from, to] = lanesOf(float(std::min<double>(path.y, yEnd)) - path.halfH,
                              float(std::max<double>(path.y, yEnd)) + path.halfH);
    // This drops lanes, not zones: a zone reaching above maxLane is still tested if it also lies
    // in a lane that remains.
    to = std::min(to, maxLane);
    if (from > to) return std::nullopt;
    std::vector<int> spread;
    const std::vector<int>* zones = &laneZones_[from + kLaneSlack];
    if (to == from + 1) {
        zones = &pairZones_[from + kLaneSlack];
    } else if (to > from + 1) {
        // A tall zone is in several of these lists; sorting and removing repeats has it tested
        // once.
        for (int lane = from; lane <= to; ++lane) {
            const std::vector<int>& list = laneZones_[lane + kLaneSlack];
            spread.insert(spread.end(), list.begin(), list.end());
        }
        std::sort(spread.begin(), spread.end());
        spread.erase(std::unique(spread.begin(), spread.end()), spread.end());
        zones = &spread;
    }
    std::optional<double> best;
    auto keep = [&](std::optional<double> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    for (int zi : *zones) {
        const KillZone& z = view_.zones[zi];
        if (z.always) {
            keep(firstContact(z.box, path, margin, 0));
            continue;
        }
        for (const TimeWindow& w : z.active) {
            const double a = std::max(path.from, w.from), b = std::min(path.to, w.to);
            if (a > b) continue;
            // The clipped path must start where the frog is at time a. With x 0, vx 2 and a path
            // over [1, 3], a window [2, 5] leaves [2, 3] starting at x 2.
            FrogPath part = path;
            part.from = a;
            part.to = b;
            part.x = float(path.x + path.vx * (a - path.from));
            part.y = float(path.y + path.vy * (a - path.from));
            keep(firstContact(z.box, part, margin, 0));
        }
    }
    return best;
}

double LaneMap::standUntil(float x, float y, float vx, double from, float margin,
                           double look) const {
    const FrogPath p{from, from + look, x, y, vx, 0, view_.frog.halfW, view_.frog.halfH};
    if (auto t = firstKill(p, margin, topLane_)) return *t;
    return from + look;
}

// Half width 1 and edge 0.08 allow an offset of 0.92 at both ends. An edge wider than the half
// width matches nothing.
const Raft* LaneMap::raftUnder(int lane, float x, float vx, double from, double to,
                               float edge) const {
    if (!inRange(lane)) return nullptr;
    for (int ri : raftsByLane_[lane + kLaneSlack]) {
        const Raft& raft = view_.rafts[ri];
        const DriftBox& r = raft.box;
        const float reach = r.halfW - edge;
        // Both ends of the stretch: the frog and the raft move in straight
        // lines between them unless the raft wraps, which it does off screen.
        if (std::abs(x - r.xAt(from)) <= reach &&
            std::abs(float(x + vx * (to - from)) - r.xAt(to)) <= reach)
            return &raft;
    }
    return nullptr;
}

}  // namespace lilyhop::autopilot
