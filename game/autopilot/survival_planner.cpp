#include "game/autopilot/survival_planner.h"

#include <cmath>
#include <limits>

namespace lilyhop::autopilot {

namespace {

constexpr double kWaits[] = {0, 0.05, 0.1, 0.2, 0.3, 0.45, 0.65, 0.9};
constexpr SurvivalAction kActions[] = {SurvivalAction::Up, SurvivalAction::Left,
                                       SurvivalAction::Right};
constexpr double kNever = std::numeric_limits<double>::infinity();

// Where the frog is when it may act: time, place, drift and the next marker.
struct State {
    double t = 0;      // seconds from the look at which it may hop
    double since = 0;  // the time its x and y below hold
    float x = 0, y = 0, vx = 0;
    std::size_t marker = 0;
    double flipAt = kNever;  // the reversal group it rides turns it round then
};

class Search {
  public:
    Search(const SurvivalView& v, const SurvivalPlannerSettings& s) : view_(v), s_(s) {}

    // First contact with any kill zone along the path, or kNever.
    double contact(const FrogPath& path) const {
        double first = kNever;
        for (const SurvivalZone& z : view_.zones)
            if (auto at = firstContact(z.box, path, s_.margin, s_.margin); at && *at < first)
                first = *at;
        return first;
    }

    FrogPath standing(const State& st, double until) const {
        FrogPath p;
        p.from = st.since;
        p.to = std::min(until, std::max(st.since, st.flipAt));
        p.x = st.x;
        p.y = st.y;
        p.vx = st.vx;
        p.halfW = s_.halfW;
        p.halfH = s_.halfH;
        return p;
    }

    // Where the standing frog is at t: drifting with what it rides, the
    // other way once its reversal group has turned.
    float xAt(const State& st, double t) const {
        if (t <= st.flipAt) return st.x + st.vx * static_cast<float>(t - st.since);
        const float atFlip = st.x + st.vx * static_cast<float>(st.flipAt - st.since);
        return atFlip - st.vx * static_cast<float>(t - st.flipAt);
    }

    // First contact while standing from st.since until `until`, turn included.
    double standingContact(const State& st, double until) const {
        double hit = contact(standing(st, until));
        if (until > st.flipAt && st.flipAt >= st.since) {
            FrogPath after = standing(st, until);
            after.from = st.flipAt;
            after.to = until;
            after.x = xAt(st, st.flipAt);
            after.vx = -st.vx;
            hit = std::min(hit, contact(after));
        }
        return hit;
    }

    // The state after `action` pressed at `at` (>= st.t); false if it cannot be made.
    // `survives` gets the first contact time of its stretches (kNever: none).
    bool apply(const State& st, SurvivalAction action, double at, State& next, double& hit) const {
        const double T = view_.hopTime;
        const double start = at + s_.latency;
        hit = standingContact(st, start);
        const float x0 = xAt(st, start);
        if (action == SurvivalAction::Up) {
            if (st.marker >= view_.markers.size()) return false;
            const MarkerAhead& m = view_.markers[st.marker];
            const double length = m.bigHop ? 2 * T : T;
            FrogPath air;
            air.from = start + 0.5 * T;
            air.to = start + length;
            air.x = x0;
            const double share = 0.5 * T / length;
            air.y = st.y + static_cast<float>(share) * (m.y - st.y);
            air.vy = static_cast<float>((m.y - st.y) / length);
            air.halfW = s_.halfW * 1.2f;
            air.halfH = s_.halfH * 1.2f;
            hit = std::min(hit, contact(air));
            // The drift of the first platform met on the way down.
            float drift = 0;
            double firstTouch = kNever, flip = kNever;
            for (const DriftBox& p : view_.platforms)
                if (auto touch = firstContact(p, air, -0.02f, -0.02f);
                    touch && *touch < firstTouch) {
                    firstTouch = *touch;
                    drift = p.vx;
                    flip = p.validTo;
                }
            next.since = start + length;
            next.x = x0 + (firstTouch < kNever ? drift * static_cast<float>(next.since - firstTouch)
                                               : 0);
            next.y = m.y;
            next.vx = drift;
            next.marker = st.marker + 1;
            next.flipAt = flip > next.since ? flip : kNever;
            next.t = std::max(start + (m.bigHop ? length + 0.02 : T + 0.1), at + s_.gate);
            return true;
        }
        const float step = action == SurvivalAction::Left ? -1.0f : 1.0f;
        if (std::abs(x0 + step) > s_.wallX) return false;
        FrogPath air;
        air.from = start;
        air.to = start + T;
        air.x = x0;
        air.y = st.y;
        air.vx = st.vx + step / static_cast<float>(T);
        air.halfW = s_.halfW * 1.2f;
        air.halfH = s_.halfH * 1.2f;
        hit = std::min(hit, contact(air));
        next.since = start + T;
        next.x = x0 + step + st.vx * static_cast<float>(T);
        next.y = st.y;
        next.vx = st.vx;
        next.marker = st.marker;
        next.flipAt = st.flipAt > next.since ? st.flipAt : kNever;
        next.t = std::max(at + s_.gate,
                          action == SurvivalAction::Right ? start + T + 0.01 : start + 0.01 * T);
        return true;
    }

    // Best value from st within `depth` more hops: one per forward hop, less a
    // little for ending far from the middle (where walls and wraps corner the
    // frog); -1 when nothing is safe.
    double best(const State& st, int depth) const {
        const double standUntil = st.t + s_.holdAfter;
        if (depth == 0) {
            const float xEnd = xAt(st, standUntil);
            if (std::abs(xEnd) > s_.wallX + 0.4f) return -1;
            if (standingContact(st, standUntil) < kNever) return -1;
            return -s_.offCentre * std::abs(xEnd) / 4;
        }
        double top = -1;
        for (double w : kWaits) {
            for (SurvivalAction a : kActions) {
                State next;
                double hit = kNever;
                if (!apply(st, a, st.t + w, next, hit) || hit < kNever) continue;
                const double rest = best(next, depth - 1);
                if (rest < -0.5) continue;
                top = std::max(top, rest + (a == SurvivalAction::Up ? 1 : 0));
            }
        }
        // Standing still to the end is also a plan.
        if (top < -0.5) top = std::max(top, best(st, 0));
        return top;
    }

    const SurvivalView& view_;
    const SurvivalPlannerSettings& s_;
};

}  // namespace

SurvivalMove planSurvival(const SurvivalView& view, double readyIn,
                          const SurvivalPlannerSettings& settings) {
    Search search(view, settings);
    State now;
    now.t = readyIn;
    now.x = view.x;
    now.y = view.y;
    now.vx = view.vx;
    if (view.rideTurnIn >= 0) now.flipAt = view.rideTurnIn;
    SurvivalMove chosen;
    double topScore = -1;
    double longest = -1;
    SurvivalMove fallback;
    for (double w : kWaits) {
        for (SurvivalAction a : kActions) {
            State next;
            double hit = kNever;
            if (!search.apply(now, a, now.t + w, next, hit)) continue;
            if (hit < kNever) {
                if (hit > longest) {
                    longest = hit;
                    fallback = {a, now.t + w, false};
                }
                continue;
            }
            const double rest = search.best(next, settings.depth - 1);
            if (rest < -0.5) {
                if (next.t > longest) {
                    longest = next.t;
                    fallback = {a, now.t + w, false};
                }
                continue;
            }
            // Later starts cost a little, so of equal plans the soonest wins.
            const double score = rest + (a == SurvivalAction::Up ? 1 : 0) - settings.waitCost * w;
            if (score > topScore) {
                topScore = score;
                chosen = {a, now.t + w, true};
            }
        }
    }
    if (topScore > -0.5) return chosen;
    return fallback;
}

}  // namespace lilyhop::autopilot
