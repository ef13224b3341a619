#include "game/autopilot/hazard_clock.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/hazards/RockDisappear.h"
#include "game/hazards/turtControl.h"

namespace lilyhop::autopilot {

namespace {

// Turtle timeline, from the frame its dive began.
constexpr double kTurtleZoneOn = 4, kTurtleZoneOff = 9, kTurtleDive = 11.5;
// Rock timeline, from the frame its pattern began.
constexpr double kRockZoneOn = 4, kRockZoneOff = 11;
// Seconds between rescans of the world for hazards copied in later.
constexpr double kRescanEvery = 1;

double rockWait(const RockDisappear& rock) {
    return std::max(double(RockDisappear::kMinWait), double(rock.delay));
}

}  // namespace

void HazardClock::rescan(engine::World& world) {
    std::vector<Watched> found;
    world.forEachObject([&](engine::SceneObject& o) {
        Watched w;
        if (auto* turtle = o.getComponent<turtControl>()) {
            w.kind = Kind::Turtle;
            w.zone = turtle->dieObject;
        } else if (auto* rock = o.getComponent<RockDisappear>()) {
            w.kind = Kind::Rock;
            w.zone = rock->deathThing;
        } else {
            return;
        }
        w.owner = &o;
        // Keep what was learnt about hazards already watched.
        for (const Watched& old : watched_)
            if (old.owner == w.owner) w = old;
        found.push_back(w);
    });
    watched_ = std::move(found);
    lastScan_ = world.time();
    scannedWorld_ = &world;
}

void HazardClock::watch(engine::World& world) {
    const double now = world.time();
    bool stale = scannedWorld_ != &world || lastScan_ < 0 || now - lastScan_ >= kRescanEvery ||
                 now < lastScan_;
    for (const Watched& w : watched_)
        if (!w.owner) stale = true;
    if (stale) rescan(world);
    for (Watched& w : watched_) update(w, now);
}

void HazardClock::update(Watched& w, double now) {
    engine::SceneObject* owner = w.owner.get();
    if (!owner) return;
    const bool firstLook = !w.looked;
    w.looked = true;
    bool running = false;
    double nextStart = now;
    if (w.kind == Kind::Turtle) {
        const auto* turtle = owner->getComponent<turtControl>();
        if (!turtle) return;
        running = turtle->isDisappNow;
        // The dive begins in the first frame in which the clock exceeds 4 s.
        nextStart = now + std::max(0.0, double(turtControl::kAfloatTime) - turtle->disappTmr);
    } else {
        const auto* rock = owner->getComponent<RockDisappear>();
        if (!rock) return;
        running = rock->isSrking;
        nextStart = now + std::max(0.0, rockWait(*rock) - rock->tmr);
    }
    if (running && !w.running) {
        w.startedAt = now;
        w.seenStart = !firstLook;
    }
    w.running = running;
    if (!running) w.nextStart = nextStart;
    engine::SceneObject* zone = w.zone.get();
    w.zoneOnNow = zone && zone->activeInHierarchy();
}

std::optional<std::vector<TimeWindow>> HazardClock::windowsFor(const engine::SceneObject& zone,
                                                               double now, double horizon) const {
    for (const Watched& w : watched_) {
        if (w.zone.get() != &zone) continue;
        std::vector<TimeWindow> out;
        auto add = [&](double from, double to) {
            from = std::max(0.0, from - now - kPad);
            to = std::min(horizon, to - now + kPad);
            if (from < to) out.push_back({from, to});
        };
        if (w.running && !w.seenStart) {
            // Begun before the watch: on at any time over what may be left of it.
            add(now, now + horizon);
            return out;
        }
        double onAt = w.kind == Kind::Turtle ? kTurtleZoneOn : kRockZoneOn;
        double offAt = w.kind == Kind::Turtle ? kTurtleZoneOff : kRockZoneOff;
        double period = kTurtleDive + turtControl::kAfloatTime;
        if (w.kind == Kind::Rock) {
            const auto* rock = w.owner ? w.owner->getComponent<RockDisappear>() : nullptr;
            period =
                RockDisappear::kPatternTime + (rock ? rockWait(*rock) : RockDisappear::kMinWait);
        }
        double start = w.running ? w.startedAt : w.nextStart;
        for (; start + onAt - now < horizon + kPad; start += period)
            add(start + onAt, start + offAt);
        // Seen on when the timeline says off: the timeline is out, so take the
        // zone as on for as long as it can stay on.
        if (w.zoneOnNow && (out.empty() || out.front().from > 0))
            out.insert(out.begin(), {0, std::min(horizon, offAt - onAt + kPad)});
        return out;
    }
    return std::nullopt;
}

}  // namespace lilyhop::autopilot
