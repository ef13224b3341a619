#include "game/autopilot/RetroAutopilot.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/autopilot/plan_keeping.h"
#include "game/autopilot/stage_look.h"
#include "game/retro/RetroFrogCtrl.h"
#include "game/retro/retro_state.h"

namespace lilyhop::autopilot {

namespace {

constexpr double kLookAhead = 16;  // seconds of kill-zone windows worked out for a plan
// The landing is judged in the first physics step after the collider is back
// on, up to one step (0.02 s) later: only then does the frog ride what it
// landed on, and only then does a look show its drift.
constexpr double kLandingJudged = HopModel::kRetroLandingJudged;

}  // namespace

namespace {

// The retro frog dies on a hedge it touches at the landing even beside a free
// slot, so it aims closer to the slot's centre than the arcade bot: the
// hedges stand 0.75 units from a slot's centre and the frog is 0.5 wide.
RetroAutopilot::Settings retroSettings() {
    RetroAutopilot::Settings s;
    s.planner.slotTolerance = 0.3f;
    s.planner.slotReach = 0.4f;
    return s;
}

}  // namespace

RetroAutopilot::RetroAutopilot(std::optional<unsigned long long> seed)
    : RetroAutopilot(seed, retroSettings()) {}

RetroAutopilot::Settings RetroAutopilot::personSettings() {
    Settings s = asPerson(retroSettings());
    // Still nearer a slot's centre than anywhere: the hedges kill at the landing.
    s.planner.slotTolerance = 0.3f;
    s.planner.slotReach = 0.4f;
    return s;
}

RetroAutopilot::RetroAutopilot(std::optional<unsigned long long> seed, Settings settings)
    : settings_(settings), watch_(seed), hand_(seed), person_(seed, settings.pace) {}

bool RetroAutopilot::seeAsPerson(StageView& view, double now) {
    return seeLanesLate(sight_, reaction_, view, now);
}

void RetroAutopilot::press(engine::World& world, Hop hop) {
    hand_.press(world.input(), hop);
    if (settings_.person) {
        reaction_ = person_.nextReaction();
        lateness_ = person_.nextLateness();
    }
    awaitingHop_ = true;
    ++watch_.current().stage.hops;
}

void RetroAutopilot::followFrog(engine::World& world, double now) {
    engine::SceneObject* frog = world.findWithTag("Player");
    if (frog && !frog->getComponent<RetroFrogCtrl>()) frog = nullptr;
    if (frog != frog_.get()) {
        frog_ = frog;
        awaitingHop_ = false;
        plan_ = Plan{};
        planStale_ = true;
        lookPending_ = frog != nullptr;
    }
    if (frog && lookPending_) {
        readyAt_ = now + hand_.pause(settings_.lookFirst);
        lookPending_ = false;
    }
    if (!frog || !awaitingHop_) return;
    awaitingHop_ = false;
    planStale_ = true;
    const auto* ctrl = frog->getComponent<RetroFrogCtrl>();
    if (ctrl && ctrl->hopping()) {
        readyAt_ = now + RetroFrogCtrl::kHopTime + hand_.pause(settings_.reaction);
    } else {
        ++pressesLost_;
    }
}

void RetroAutopilot::afterFrame(engine::World& world) {
    const double now = world.time();
    const double frame = 1.0 / world.frameRateTarget();
    hand_.release(world.input());
    watch_.watch(world);
    followFrog(world, now);
    const Eyes eyes = settings_.person ? Eyes::Drawn : Eyes::Colliders;
    if (settings_.person && watch_.inStage() && sight_.lookDue(now, settings_.pace))
        sight_.add(now, lookAtStage(world, arcadeHazards_, kLookAhead, &hazards_, eyes),
                   settings_.pace);

    if (!watch_.inStage() || watch_.current().stage.cleared || watch_.current().stage.gameOver)
        return;
    engine::SceneObject* frog = frog_.get();
    if (!frog || !AppManager_RetroRecord::in(world.session()).isPlaying || world.timeScale() == 0)
        return;
    const auto* ctrl = frog->getComponent<RetroFrogCtrl>();
    if (!ctrl) return;
    if (ctrl->hopping()) {  // in the air: nothing to decide yet
        inAir_ = true;
        return;
    }
    if (inAir_) {
        inAir_ = false;
        landedAt_ = now;
        planStale_ = true;
    }
    if (now < landedAt_ + kLandingJudged - 0.5 * frame) return;

    auto due = [&] {
        return !plan_.hops.empty() &&
               planAt_ + plan_.hops.front().at + lateness_ - now <= 1.5 * frame;
    };
    if (!due() && (planStale_ || now - planAt_ >= settings_.replanEvery)) {
        StageView view = lookAtStage(world, arcadeHazards_, kLookAhead, &hazards_, eyes);
        if (settings_.person && !seeAsPerson(view, now)) return;
        const double earliest = std::max<double>(view.frameTime, readyAt_ - now);
        if (keepOrReplan(plan_, planAt_, now, view, earliest, settings_.planner)) ++plansMade_;
        planAt_ = now;
        planStale_ = false;
    }
    if (!due()) return;
    press(world, plan_.hops.front().hop);
    plan_.hops.erase(plan_.hops.begin());
}

std::vector<RetroStageTally> RetroAutopilot::finish(engine::World& world) {
    hand_.release(world.input());
    return watch_.finish(world);
}

}  // namespace lilyhop::autopilot
