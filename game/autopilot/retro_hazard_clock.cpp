/*
 * Turns the phase timer of a crocodile or sinking pad into the time windows in which its death
 * object is on, in seconds from the look. windowsFor() finds the owner of the zone, works out when
 * the present or next window starts, and lets repeating() lay out the rest up to the horizon. A
 * start may be negative, for a window already running.
 */
#include "game/autopilot/retro_hazard_clock.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "game/retro/RetroCroc.h"
#include "game/retro/RetroLillipad.h"

namespace lilyhop::autopilot {

namespace {

constexpr double kCrocCycle = 2 * RetroCroc::kPhase;
constexpr double kPadGone = RetroLillipad::kPhase - RetroLillipad::kGoneStart;
constexpr double kPadCycle = 2 * RetroLillipad::kPhase + kPadGone;

// Windows [first + k * period, first + k * period + length] within the horizon.
std::vector<TimeWindow> repeating(double first, double length, double period, double horizon) {
    // The period must be above zero or the loop would not end. The loop runs kPad past the horizon
    // because a window starting just after it is widened back into it.
    std::vector<TimeWindow> out;
    for (double at = first; at < horizon + RetroHazardClock::kPad; at += period) {
        const double from = std::max(0.0, at - RetroHazardClock::kPad);
        const double to = std::min(horizon, at + length + RetroHazardClock::kPad);
        if (from < to) out.push_back({from, to});
    }
    return out;
}

// The hazard whose death object `zone` is: its own object or the nearest above it.
template <class T>
const T* ownerOf(const engine::SceneObject& zone) {
    for (const engine::SceneObject* o = &zone; o; o = o->parent())
        if (const T* t = o->getComponent<T>(); t && t->DethObj.get() == &zone) return t;
    return nullptr;
}

}  // namespace

std::optional<std::vector<TimeWindow>> RetroHazardClock::windowsFor(const engine::SceneObject& zone,
                                                                    double, double horizon) const {
    if (const auto* croc = ownerOf<RetroCroc>(zone)) {
        // Using the horizon as both length and period gives one window that lasts to the horizon.
        if (!croc->cnCge) return repeating(RetroCroc::kPhase, horizon, horizon, horizon);
        const double left = RetroCroc::kPhase - croc->tmr;  // seconds left in this phase
        const bool open = zone.activeSelf();
        // With 5 s phases, tmr 2 and horizon 12, open jaws give [0, 3.05] and [7.95, 12]; closed
        // ones give [2.95, 8.05].
        const double first = open ? -croc->tmr : left;
        return repeating(first, RetroCroc::kPhase, kCrocCycle, horizon);
    }
    if (const auto* pad = ownerOf<RetroLillipad>(zone)) {
        // An empty list says the zone is never on; nullopt below says this clock does not know the
        // zone.
        if (!pad->shldDis) return std::vector<TimeWindow>{};
        if (!pad->cnCge) return repeating(2 * RetroLillipad::kPhase, horizon, horizon, horizon);
        const double left = RetroLillipad::kPhase - pad->tmr;
        // At tmr 4 of a 7 s phase, blue goes in 3 s and orange in 10 s. A pad without an Orange
        // object counts as blue, the earlier of the two.
        double first = left;  // blue now
        if (zone.activeSelf())
            first = -(pad->tmr - RetroLillipad::kGoneStart);  // gone now
        else if (pad->Orange.get() && pad->Orange->activeSelf())
            first = left + RetroLillipad::kPhase;
        return repeating(first, kPadGone, kPadCycle, horizon);
    }
    return std::nullopt;
}

}  // namespace lilyhop::autopilot
