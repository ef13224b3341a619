#pragma once
// LaneMap: the kill zones and rafts of one StageView sorted by lane, and the
// questions the planner asks of them: when does a frog moving along a path
// first meet a kill zone that is on, how long can it stand where it is, and
// which raft would it come down on.
//
// Lanes are counted in hops from the "BottomReference" (lane 0, the start
// row) to the "TopReference" (the home row). A zone belongs to every lane
// whose band (the lane +- half a hop) its box reaches, so a wall that spans
// the river is met in each river lane.
#include <optional>
#include <utility>
#include <vector>

#include "game/autopilot/drift_box.h"
#include "game/autopilot/hop_model.h"
#include "game/autopilot/stage_view.h"

namespace lilyhop::autopilot {

class LaneMap {
  public:
    // The view must outlive the map.
    LaneMap(const StageView& view, const HopModel& model);

    int topLane() const { return topLane_; }
    int laneOf(float y) const;
    // A lane with rafts: the frog must come down on one of them.
    bool riverLane(int lane) const;

    // Earliest time on the path at which the frog's box, grown by `margin`
    // in x, meets a kill zone that is on; zones only in lanes above
    // `maxLane` are left out.
    std::optional<double> firstKill(const FrogPath& path, float margin, int maxLane) const;
    // Until when a frog standing at (x, y) from `from`, drifting at vx, stays
    // clear by `margin`; from + look when it does throughout.
    double standUntil(float x, float y, float vx, double from, float margin, double look) const;
    // A raft of the lane under the point x(t) = x + vx (t - from) at every
    // time of [from, to], its centre no nearer than `edge` to the raft's
    // ends; nullptr if none.
    const Raft* raftUnder(int lane, float x, float vx, double from, double to, float edge) const;

  private:
    static constexpr int kLaneSlack = 2;  // lanes kept below the start and above home
    bool inRange(int lane) const { return lane >= -kLaneSlack && lane <= topLane_ + kLaneSlack; }
    std::pair<int, int> lanesOf(float y0, float y1) const;

    const StageView& view_;
    float hopLength_;
    int topLane_;
    // Zones by lane, by pair of lanes (lane, lane + 1), rafts by lane.
    std::vector<std::vector<int>> laneZones_, pairZones_, raftsByLane_;
};

}  // namespace lilyhop::autopilot
