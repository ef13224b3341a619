#pragma once
// Small hand-made stage views for the planner tests, and an independent
// check of a plan: it flies the plan frame by frame (the frog drifts with the
// raft it lands on, flies in a straight line, and touches things only from
// half-way through each hop) and reports the first kill zone it touches.
#include <cmath>
#include <optional>
#include <string>

#include "game/autopilot/hop_planner.h"
#include "game/autopilot/stage_view.h"

namespace plan_check {

using namespace lilyhop::autopilot;

inline constexpr float kFrame = 1.0f / 600;

// A 13-row field (rows -6..6), wrap borders at +-6, side walls at +-5, free
// slots at x -3, -1, 1, 3 on the home row with hedges between them, the frog
// on the start row.
inline StageView openField(float frogX = 0) {
    StageView v;
    v.playing = true;
    v.clock = 60;
    v.frameTime = kFrame;
    v.frog.present = true;
    v.frog.x = frogX;
    v.frog.y = -6;
    v.frog.halfW = 0.25f;
    v.frog.halfH = 0.2f;
    v.frog.hopTime = 0.12f;
    v.frog.hopLength = 1;
    v.frog.lockOpen = true;
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) v.freeSlots.push_back({x, 6, 0.45f, 0.3f});
    // Side walls over every row but the home row, as on the stages.
    for (float x : {-5.0f, 5.0f}) {
        KillZone wall;
        wall.box.x = x;
        wall.box.y = -0.5f;
        wall.box.halfW = 0.3f;
        wall.box.halfH = 6;
        v.zones.push_back(wall);
    }
    for (float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
        KillZone hedge;
        hedge.box.x = x;
        hedge.box.y = 6;
        hedge.box.halfW = 0.525f;
        hedge.box.halfH = 0.3f;
        v.zones.push_back(hedge);
    }
    return v;
}

// A lane box at row y drifting at vx, wrapping at the field's borders.
inline DriftBox laneBox(float x, float y, float halfW, float vx) {
    DriftBox b;
    b.x = b.anchorX = x;
    b.y = y;
    b.halfW = halfW;
    b.halfH = 0.3f;
    b.vx = vx;
    b.wraps = vx != 0;
    b.driftsLeft = vx < 0;
    b.leftBorder = -6;
    b.rightBorder = 6;
    return b;
}

inline bool overlaps(float fx, float fy, float fw, float fh, const DriftBox& b, double t) {
    return std::abs(fx - b.xAt(t)) < fw + b.halfW && std::abs(fy - b.y) < fh + b.halfH;
}

inline bool zoneOn(const KillZone& z, double t) {
    if (z.always) return true;
    for (const TimeWindow& w : z.active)
        if (t >= w.from && t <= w.to) return true;
    return false;
}

struct Flight {
    std::optional<std::string> touched;  // what killed the frog, and when
    float x = 0, y = 0;                  // where the frog ended
    int riverLandingsOffRaft = 0;
};

// Flies `plan` over `view` until `until` seconds (or the plan's end plus a
// second) and reports the first kill zone touched, the hedges of the home
// row excepted (the slot wins over them).
inline Flight fly(const StageView& view, const Plan& plan, double until = -1) {
    Flight out;
    float x = view.frog.x, y = view.frog.y, vx = view.frog.vx;
    const double T = view.frog.hopTime;
    std::size_t next = 0;
    double hopStart = -1, end = until;
    if (end < 0) end = (plan.hops.empty() ? 0 : plan.hops.back().at + T) + 1;
    float x0 = x, y0 = y, dx = 0, dy = 0;
    bool sideways = false, home = false;
    for (double t = 0; t <= end && !home; t += kFrame / 4) {
        if (next < plan.hops.size() && hopStart < 0 && t >= plan.hops[next].at) {
            const Hop h = plan.hops[next++].hop;
            hopStart = t;
            x0 = x;
            y0 = y;
            dx = h == Hop::Left ? -1 : h == Hop::Right ? 1 : 0;
            dy = h == Hop::Up ? 1 : h == Hop::Down ? -1 : 0;
            sideways = dx != 0;
            vx = 0;
        }
        bool colliderOn = true;
        if (hopStart >= 0) {
            const double p = std::min(1.0, (t - hopStart) / T);
            x = float(x0 + dx * p);
            y = float(y0 + dy * p);
            colliderOn = p >= 0.5;
            if (p >= 1) {
                hopStart = -1;
                // Land: ride whatever raft is under the frog.
                bool river = false, onRaft = false;
                for (const Raft& r : view.rafts) {
                    if (std::abs(r.box.y - y) > 0.5f) continue;
                    river = true;
                    if (std::abs(x - r.box.xAt(t)) < r.box.halfW) {
                        vx = r.box.vx;
                        onRaft = true;
                    }
                }
                if (river && !onRaft) ++out.riverLandingsOffRaft;
                if (std::lround(y) == std::lround(view.topY)) home = true;
            }
        } else {
            x += vx * kFrame / 4;
        }
        if (!colliderOn || home) continue;
        const float fw = sideways && hopStart >= 0 ? view.frog.halfH : view.frog.halfW;
        const float fh = sideways && hopStart >= 0 ? view.frog.halfW : view.frog.halfH;
        for (const KillZone& z : view.zones) {
            if (std::abs(z.box.y - view.topY) < 0.01f) continue;  // hedges
            if (zoneOn(z, t) && overlaps(x, y, fw, fh, z.box, t)) {
                out.touched = "zone at y " + std::to_string(z.box.y) + " at t " + std::to_string(t);
                out.x = x;
                out.y = y;
                return out;
            }
        }
    }
    out.x = x;
    out.y = y;
    return out;
}

}  // namespace plan_check
