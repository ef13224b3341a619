/*
 * Plays arcade stages by pressing one key per planned hop, driven by one afterFrame() call per
 * frame. Each call releases the last key, brings the hazard clock, the stage watch and the frog's
 * timing up to date, and only then plans or presses. A press leaves awaitingHop_ set, and
 * followFrog() in the next call reads from the frog's lock whether the hop began. The times it
 * notes there feed earliestHop(), which bounds the next plan.
 */
#include "game/autopilot/Autopilot.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/arcade/FrgMain.h"
#include "game/arcade/shared_state.h"
#include "game/autopilot/plan_keeping.h"
#include "game/autopilot/stage_look.h"

namespace lilyhop::autopilot {

namespace {

// Seconds ahead that kill-zone windows are worked out for a plan.
constexpr double kLookAhead = 16;

}  // namespace

Autopilot::Autopilot(std::optional<unsigned long long> seed) : Autopilot(seed, Settings{}) {}

Autopilot::Autopilot(std::optional<unsigned long long> seed, Settings settings)
    : settings_(settings), watch_(seed), hand_(seed), person_(seed, settings.pace) {}

bool Autopilot::seeAsPerson(StageView& view, double now) {
    return seeLanesLate(sight_, reaction_, view, now);
}

void Autopilot::press(engine::World& world, Hop hop) {
    hand_.press(world.input(), hop);
    // Drawn here for the next hop, so lateness_ stays fixed while that hop waits and due() does
    // not waver from frame to frame.
    if (settings_.person) {
        reaction_ = person_.nextReaction();
        lateness_ = person_.nextLateness();
    }
    awaitingHop_ = true;
    lastHop_ = hop;
    ++watch_.current().hops;
}

void Autopilot::followFrog(engine::World& world, double now) {
    engine::SceneObject* frog = world.findWithTag("Player");
    if (frog != frog_.get()) {
        // A new frog (or none): its lock has its own timing.
        frog_ = frog;
        frogHopped_ = false;
        awaitingHop_ = false;
        plan_ = Plan{};
        planStale_ = true;
        lookPending_ = frog != nullptr;
    }
    if (frog && lookPending_) {
        // The look before the first hop starts once the frog may hop.
        const auto* main = frog->getComponent<FrgMain>();
        if (main && main->cnJmp) {
            readyAt_ = now + hand_.pause(settings_.lookFirst);
            lookPending_ = false;
        }
    }
    if (!frog || !awaitingHop_) return;
    awaitingHop_ = false;
    planStale_ = true;
    // The request reached the gate in this frame, whether or not it passed.
    gateOpensAt_ = now + HopModel{}.gateTime + 0.5 / world.frameRateTarget();
    const auto* main = frog->getComponent<FrgMain>();
    // A closed lock right after the press means the hop began. An open one means the press was
    // lost; the plan is stale in both cases.
    if (main && !main->cnJmp) {
        hopStartedAt_ = now;
        frogHopped_ = true;
        readyAt_ = now + main->jmpingTme + hand_.pause(settings_.reaction);
    } else {
        ++pressesLost_;
    }
}

// Seconds from now until a hop can count, as the latest of several limits: with the gate passable
// in 0.1 s and the bot's own pause ending in 0.3 s, the result is 0.3.
double Autopilot::earliestHop(const StageView& view, double now) const {
    const HopModel model = hopModelOf(view);
    double earliest = model.frameTime;
    // hopStartedAt_ is not reset for a new frog, so it counts only once this frog has hopped.
    if (!view.frog.lockOpen && frogHopped_)
        earliest = std::max(earliest, hopStartedAt_ + model.nextHopDelay(lastHop_) - now);
    earliest = std::max(earliest, readyAt_ - now);
    return std::max(earliest, gateOpensAt_ - now + model.frameTime);
}

void Autopilot::afterFrame(engine::World& world) {
    const double now = world.time();
    const double frame = 1.0 / world.frameRateTarget();
    hand_.release(world.input());
    hazards_.watch(world);
    watch_.watch(world);
    followFrog(world, now);
    const Eyes eyes = settings_.person ? Eyes::Drawn : Eyes::Colliders;
    // Looks are gathered ahead of the returns below, so they go on piling up while the frog is in
    // the air and one may be old enough when it lands.
    if (settings_.person && watch_.inStage() && sight_.lookDue(now, settings_.pace))
        sight_.add(now, lookAtStage(world, hazards_, kLookAhead, nullptr, eyes), settings_.pace);

    if (!watch_.inStage() || watch_.current().cleared || watch_.current().gameOver) return;
    engine::SceneObject* frog = frog_.get();
    if (!frog || !world.session().record<AppManagerRecord>().isPlaying || world.timeScale() == 0)
        return;
    const auto* main = frog->getComponent<FrgMain>();
    if (!main) return;
    // In the air, or a new frog still locked: nothing to decide yet.
    if (frogHopped_ && now < hopStartedAt_ + main->jmpingTme + 2 * frame) return;
    if (!frogHopped_ && !main->cnJmp) return;

    // Hop times count from planAt_. At 60 frames a second the limit is 0.025 s, so a hop at 0.50
    // in a plan made at 10.00, with 0.03 lateness, is due from 10.505.
    auto due = [&] {
        return !plan_.hops.empty() &&
               planAt_ + plan_.hops.front().at + lateness_ - now <= 1.5 * frame;
    };
    // A hop already due is carried out without another check of the route.
    if (!due() && (planStale_ || now - planAt_ >= settings_.replanEvery)) {
        StageView view = lookAtStage(world, hazards_, kLookAhead, nullptr, eyes);
        // Leaves the plan marked as it was, so the next frame tries again.
        if (settings_.person && !seeAsPerson(view, now)) return;
        const double earliest = earliestHop(view, now);
        if (keepOrReplan(plan_, planAt_, now, view, earliest, settings_.planner)) ++plansMade_;
        planAt_ = now;
        planStale_ = false;
    }
    if (!due()) return;
    if (main->cnJmp && now >= gateOpensAt_) {
        press(world, plan_.hops.front().hop);
        plan_.hops.erase(plan_.hops.begin());
    } else {
        // The frog or the gate is not where the plan expected: plan afresh.
        plan_ = Plan{};
        planStale_ = true;
    }
}

std::vector<StageTally> Autopilot::finish(engine::World& world) {
    hand_.release(world.input());
    return watch_.finish(world);
}

}  // namespace lilyhop::autopilot
