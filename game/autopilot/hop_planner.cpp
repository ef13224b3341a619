#include "game/autopilot/hop_planner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <queue>
#include <unordered_map>

#include "game/autopilot/lane_map.h"

namespace lilyhop::autopilot {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Seconds after the collider is back on until the physics step that judges
// the landing has surely run (one fixed step of the engine).
constexpr double kContactSpread = 0.02;
// The drift of the landing raft is taken over in the middle of that spread.
constexpr double kContactLag = kContactSpread / 2;
// Waits tried before each hop, seconds after the frog can hop.
constexpr double kWaits[] = {0, 0.025, 0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.55, 0.7};
// A longer wait makes a new state, from which the waits above start again.
constexpr double kLongWait = 0.85;
// How far ahead standing still is checked from each state, seconds.
constexpr double kStandLook = 2.5;
// Seconds per lane up, and per lane width sideways, in the estimate of the
// time still to go (the gate allows one hop per 0.2 s; a sideways hop locks
// for 0.25 s).
constexpr double kSecondsPerLane = 0.2;
constexpr double kSideHop = 0.25;
// Clearance kept while standing where the frog is seen now, units.
constexpr float kSeenMargin = 0.005f;
// A slip (see hopFrom) that leaves less than kSlipGrace seconds before the
// frog must be away is tight.
constexpr double kSlipGrace = 0.4;
// Checking that a frog can still get away: within kEscapeDepth hops (each
// after one of these waits) it must reach a state where it can stand for
// kEscapeSettled seconds with room to spare (the soft margin).
constexpr double kEscapeWaits[] = {0, 0.05, 0.1, 0.2};
constexpr int kEscapeDepth = 2;
constexpr double kEscapeSettled = 1;
// A route that stays alive this many seconds ahead counts as safe when no
// way home was found.
constexpr double kSurviveLook = 3;

struct Node {
    double t = 0;  // the frog stands (or rides) here from this time on
    float x = 0, y = 0;
    float vx = 0;  // drift
    int lane = 0;
    double ready = 0;    // earliest start of its next hop
    double penalty = 0;  // extra seconds collected on the way
    double safe = 0;     // standing here is safe (hard margin) until this time
    double comfy = 0;    // ... and comfortable (soft margin) until this time
    int parent = -1;
    bool viaHop = false;
    Hop hop = Hop::Up;  // the hop that led here, when viaHop
    double hopAt = 0;
    bool home = false;  // the hop that led here entered a free slot
    double cost() const { return t + penalty; }
};

class Search {
  public:
    Search(const StageView& view, const PlannerSettings& settings)
        : view_(view), model_(hopModelOf(view)), settings_(settings), lanes_(view, model_) {
        for (const HomeSlot& slot : view.freeSlots) slotXs_.push_back(slot.x);
    }

    Plan run(double earliestHop);
    bool replay(const Plan& plan, double earliestHop);

  private:
    double standUntil(float x, float y, float vx, double from, float margin) const {
        return lanes_.standUntil(x, y, vx, from, margin, kStandLook);
    }
    Node rootNode(double earliestHop) const;
    void expand(int index);
    // The state after hopping from `from` at `at`, or nullopt when the hop
    // kills the frog or leaves it no time to hop again. With `checkSlip`, a
    // river landing is charged for what a slip would do.
    std::optional<Node> hopFrom(const Node& from, double at, Hop hop, double extraPenalty,
                                bool checkSlip = true) const;
    // Whether the frog standing at `n` has a safe hop before it is hit,
    // after which it can go on hopping (`depth` hops deep).
    bool canEscape(const Node& n, int depth) const;
    // Seconds still to go from the node, at best.
    double toGo(const Node& n) const;
    void push(Node node);
    // Picks the state to head for when no way home was found.
    void chooseFallback();
    double roundToFrame(double t) const {
        const double f = model_.frameTime;
        return std::ceil(t / f - 1e-6) * f;
    }
    std::uint64_t keyOf(const Node& n) const;

    const StageView& view_;
    HopModel model_;
    PlannerSettings settings_;
    LaneMap lanes_;
    std::vector<float> slotXs_;

    std::vector<Node> nodes_;
    struct Entry {
        double f;
        int index;
        bool operator>(const Entry& o) const { return f != o.f ? f > o.f : index > o.index; }
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open_;
    std::unordered_map<std::uint64_t, double> bestCost_;
    int goal_ = -1;
    int fallback_ = -1;
};

std::uint64_t Search::keyOf(const Node& n) const {
    // States closer than these steps count as the same state.
    auto q = [](double v, double step) {
        return std::uint64_t(std::int64_t(std::lround(v / step)));
    };
    std::uint64_t key = q(n.lane, 1);
    for (std::uint64_t part : {q(n.x, 0.05), q(n.t, 0.025), q(n.vx, 0.05), q(n.ready - n.t, 0.025)})
        key = key * 1000003u ^ part;
    return key;
}

double Search::toGo(const Node& n) const {
    if (n.home) return 0;
    double lanes = std::max(0, lanes_.topLane() - n.lane) * kSecondsPerLane;
    // Sideways to the nearest free slot: hops cover at most one lane width
    // per kSideHop seconds.
    double side = kInf;
    for (float x : slotXs_) side = std::min(side, double(std::abs(n.x - x)));
    side = slotXs_.empty() ? 0 : std::max(0.0, side - settings_.slotTolerance);
    return lanes + side / model_.hopLength * kSideHop;
}

void Search::push(Node node) {
    if (node.t > settings_.horizon && !node.home) return;
    const std::uint64_t key = node.home ? std::uint64_t(nodes_.size()) | (1ull << 63) : keyOf(node);
    const double cost = node.cost();
    auto it = bestCost_.find(key);
    if (it != bestCost_.end() && it->second <= cost) return;
    bestCost_[key] = cost;
    nodes_.push_back(node);
    const int index = int(nodes_.size()) - 1;
    open_.push({cost + settings_.heuristicWeight * toGo(node), index});
}

void Search::chooseFallback() {
    // How long the frog can stay alive along some route through each state:
    // children come after their parents, so one backward pass collects it.
    std::vector<double> reach(nodes_.size());
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        reach[i] = nodes_[i].home ? kInf : nodes_[i].safe;
    for (std::size_t i = nodes_.size(); i-- > 1;) {
        const int parent = nodes_[i].parent;
        if (parent >= 0) reach[parent] = std::max(reach[parent], reach[i]);
    }
    // Highest lane among the routes that stay alive long enough; a route
    // that runs into a trap loses two lanes for every second it falls short.
    double bestScore = -kInf;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (n.home) continue;
        const double alive = std::min(reach[i], kSurviveLook);
        const double score = n.lane + 2 * alive - 0.02 * n.t - 0.5 * n.penalty;
        if (score > bestScore) {
            bestScore = score;
            fallback_ = int(i);
        }
    }
}

std::optional<Node> Search::hopFrom(const Node& s, double at, Hop hop, double extraPenalty,
                                    bool checkSlip) const {
    const FrogView& f = view_.frog;
    const double T = model_.hopTime;
    const float dx = model_.dx(hop), dy = model_.dy(hop);
    const float x0 = float(s.x + s.vx * (at - s.t)), y0 = s.y;
    const int topLane = lanes_.topLane();
    const int lane1 = lanes_.laneOf(y0 + dy);
    if (lane1 < 0 || lane1 > topLane) return std::nullopt;
    const bool sideways = hop == Hop::Left || hop == Hop::Right;
    const float fw = sideways ? f.halfH : f.halfW, fh = sideways ? f.halfW : f.halfH;
    // The retro frog keeps its drift through a sideways hop.
    const float carried = model_.retro && sideways ? s.vx : 0.0f;
    const float vxHop = float(dx / T) + carried, vyHop = float(dy / T);
    const double on = at + model_.colliderBack();
    const double contact = on + kContactLag;
    auto flightX = [&](double t) { return float(x0 + vxHop * (t - at)); };
    auto flightY = [&](double t) { return float(y0 + vyHop * (t - at)); };
    const float hard = settings_.hardMargin, soft = settings_.softMargin;

    if (lane1 == topLane) {
        // The slot is entered when the collider comes back; the hedges beside
        // it are entered in the same step and lose to it.
        const float x1 = x0 + dx;
        float offCentre = kInf;
        for (const HomeSlot& slot : view_.freeSlots)
            offCentre = std::min(offCentre, std::abs(x1 - slot.x));
        if (offCentre > settings_.slotReach) return std::nullopt;
        if (offCentre > settings_.slotTolerance) extraPenalty += settings_.offCentrePenalty;
        FrogPath air{on, on + kContactSpread, flightX(on), flightY(on), vxHop, vyHop, fw, fh};
        if (lanes_.firstKill(air, hard, topLane - 1)) return std::nullopt;
        Node n;
        n.t = on + kContactSpread;
        n.x = x1;
        n.y = y0 + dy;
        n.lane = lane1;
        n.penalty = s.penalty + extraPenalty +
                    (lanes_.firstKill(air, soft, topLane - 1) ? settings_.tightPenalty : 0);
        n.viaHop = true;
        n.hop = hop;
        n.hopAt = at;
        n.home = true;
        return n;
    }

    float vx1 = 0;
    if (lanes_.riverLane(lane1)) {
        // The frog must come down on a raft, whenever in the spread the
        // landing is judged.
        const Raft* raft = lanes_.raftUnder(lane1, flightX(on), vxHop, on, on + kContactSpread,
                                            settings_.raftEdge);
        if (!raft) return std::nullopt;
        vx1 = raft->box.vx;
    }

    // While the hop's move tween runs it rewrites the frog's x every frame,
    // so the drift taken over at the landing only shows once the hop is
    // over: the frog lands exactly one hop from where it took off. Should
    // the drift add to the move instead, the frog would drift from the
    // contact on; the flight must be safe either way.
    const FrogPath flight{on, at + T, flightX(on), flightY(on), vxHop, vyHop, fw, fh};
    const FrogPath drifting{contact, at + T, flightX(contact), flightY(contact), vxHop + vx1, vyHop,
                            fw,      fh};
    if (lanes_.firstKill(flight, hard, topLane) ||
        (vx1 != 0 && lanes_.firstKill(drifting, hard, topLane)))
        return std::nullopt;
    double penalty = s.penalty + extraPenalty;
    if (lanes_.firstKill(flight, soft, topLane)) penalty += settings_.tightPenalty;

    Node n;
    n.t = at + T;
    n.x = x0 + dx + carried * float(T);
    n.y = y0 + dy;
    n.vx = vx1;
    n.lane = lane1;
    n.ready = roundToFrame(at + model_.nextHopDelay(hop));
    n.safe = standUntil(n.x, n.y, n.vx, n.t, hard);
    if (n.safe <= n.ready) return std::nullopt;  // dead before it can hop again
    n.comfy = standUntil(n.x, n.y, n.vx, n.t, soft);
    if (checkSlip && lanes_.riverLane(lane1) && lanes_.riverLane(s.lane) && !sideways &&
        std::abs(s.vx - vx1) > 0.05f) {
        // The collider can brush the raft left behind as it comes back on,
        // and the frog then keeps that raft's drift. Such a slip must leave
        // it time to get away.
        Node slipped = n;
        slipped.vx = s.vx;
        slipped.safe = standUntil(n.x, n.y, s.vx, n.t, hard);
        slipped.comfy = slipped.safe;
        if (!canEscape(slipped, kEscapeDepth)) {
            penalty += settings_.slipPenalty;
        } else if (slipped.safe < n.ready + kSlipGrace) {
            penalty += settings_.tightPenalty;
        }
    }
    n.penalty = penalty;
    n.viaHop = true;
    n.hop = hop;
    n.hopAt = at;
    return n;
}

bool Search::canEscape(const Node& n, int depth) const {
    if (n.safe <= n.ready) return false;
    if (n.comfy >= n.t + kEscapeSettled) return true;
    if (depth == 0) return false;
    for (double wait : kEscapeWaits) {
        const double at = roundToFrame(n.ready + wait);
        if (at >= n.safe) break;
        for (Hop hop : kAllHops) {
            std::optional<Node> next = hopFrom(n, at, hop, 0, false);
            if (next && canEscape(*next, depth - 1)) return true;
        }
    }
    return false;
}

void Search::expand(int index) {
    const Node s = nodes_[index];
    for (double wait : kWaits) {
        const double at = roundToFrame(s.ready + wait);
        if (at >= s.safe) break;  // hit while still standing
        const double standing = at > s.comfy ? settings_.tightPenalty : 0;
        for (Hop hop : kAllHops) {
            if (std::optional<Node> n = hopFrom(s, at, hop, standing)) {
                n->parent = index;
                push(*n);
            }
        }
    }
    const double later = roundToFrame(s.ready + kLongWait);
    if (later < s.safe) {
        Node n = s;
        n.t = later;
        n.x = float(s.x + s.vx * (later - s.t));
        n.ready = later;
        n.safe = standUntil(n.x, n.y, n.vx, later, settings_.hardMargin);
        n.comfy = standUntil(n.x, n.y, n.vx, later, settings_.softMargin);
        if (later > s.comfy) n.penalty += settings_.tightPenalty;
        n.parent = index;
        n.viaHop = false;
        n.home = false;
        push(n);
    }
}

Node Search::rootNode(double earliestHop) const {
    const FrogView& f = view_.frog;
    Node root;
    root.x = f.x;
    root.y = f.y;
    root.vx = f.vx;
    root.lane = lanes_.laneOf(f.y);
    root.ready = roundToFrame(earliestHop);
    // The frog's position now is seen, not predicted: a zone drifting along
    // beside it at its own speed stays where it is, so no margin is needed.
    root.safe = standUntil(root.x, root.y, root.vx, 0, kSeenMargin);
    root.comfy = standUntil(root.x, root.y, root.vx, 0, settings_.softMargin);
    return root;
}

bool Search::replay(const Plan& plan, double earliestHop) {
    if (!view_.frog.present) return false;
    Node at = rootNode(earliestHop);
    const double slack = model_.frameTime / 2;
    double planned = 0;
    for (const PlannedHop& step : plan.hops) {
        if (at.home || step.at < at.ready - slack || step.at >= at.safe) return false;
        const double hopAt = std::max(step.at, at.ready);
        const double standing = hopAt > at.comfy ? settings_.tightPenalty : 0;
        std::optional<Node> next = hopFrom(at, hopAt, step.hop, standing);
        if (!next) return false;
        at = *next;
        planned += step.penalty;
    }
    // Worse than planned (the movers drifted nearer, or a slip became fatal):
    // time for a new search.
    if (at.penalty > planned + 0.05) return false;
    return at.home == plan.reachesHome;
}

Plan Search::run(double earliestHop) {
    Plan plan;
    if (!view_.frog.present) return plan;
    push(rootNode(earliestHop));

    while (!open_.empty() && plan.expanded < settings_.maxExpansions) {
        const Entry e = open_.top();
        open_.pop();
        if (nodes_[e.index].home) {
            goal_ = e.index;
            break;
        }
        ++plan.expanded;
        expand(e.index);
    }

    if (goal_ < 0) chooseFallback();
    int last = goal_ >= 0 ? goal_ : fallback_;
    if (last < 0) return plan;
    plan.reachesHome = goal_ >= 0;
    if (plan.reachesHome) plan.arrival = nodes_[goal_].t - kContactSpread;
    for (int i = last; i >= 0; i = nodes_[i].parent) {
        const Node& n = nodes_[i];
        if (!n.viaHop) continue;
        // The penalty a hop adds is what its state has over the state before
        // it (a long wait in between may have added its own).
        const int before = n.parent;
        plan.hops.push_back(
            {n.hopAt, n.hop, n.penalty - (before >= 0 ? nodes_[before].penalty : 0)});
    }
    std::reverse(plan.hops.begin(), plan.hops.end());
    return plan;
}

}  // namespace

HopModel hopModelOf(const StageView& view) {
    HopModel m;
    m.hopTime = view.frog.hopTime > 0 ? view.frog.hopTime : m.hopTime;
    m.hopLength = view.frog.hopLength > 0 ? view.frog.hopLength : (view.topY - view.bottomY) / 12;
    if (m.hopLength <= 0) m.hopLength = 1;
    m.frameTime = view.frameTime;
    if (view.frog.retro) {
        m.retro = true;
        m.gateTime = 0;
    }
    return m;
}

Plan planHops(const StageView& view, double earliestHop, const PlannerSettings& settings) {
    Search search(view, settings);
    return search.run(earliestHop);
}

bool planStillHolds(const StageView& view, double earliestHop, const Plan& plan,
                    const PlannerSettings& settings) {
    Search search(view, settings);
    return search.replay(plan, earliestHop);
}

}  // namespace lilyhop::autopilot
