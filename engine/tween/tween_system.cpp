/*
 * Runs tweens from request to removal, each going from waiting to running to done. A tween without
 * delay starts inside add; a delayed one is stored and started by the lateUpdate pass that finds
 * its time reached. Starting settles conflicts with running tweens first, then has beginTween fix
 * the values and duration, and from then on advance turns world time into a cycle fraction for
 * applyTween. Both lists share the done flag, and sweep, at the end of lateUpdate, erases flagged
 * tweens and merges the lists.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "engine/core/world.h"

namespace engine {
namespace {
// Tolerance for comparing accumulated times (seconds), as for delayed calls.
constexpr double kTimeEpsilon = 1e-6;

bool sameSlot(const Tween& a, const Tween& b) {
    return a.object == b.object && a.request.kind == b.request.kind &&
           a.request.method == b.request.method;
}
}  // namespace

void TweenSystem::add(SceneObject& object, const TweenRequest& request) {
    if (object.isBeingDestroyed()) return;
    Tween t;
    t.request = request;
    t.object = object.id();
    t.startTime = world_.time() + request.args.delay;
    // A tween that start finishes or drops here is never stored. One that goes on gets its first
    // write in a later pass, not in this call.
    if (request.args.delay <= 0 && !start(t, object)) return;
    (advancing_ ? pending_ : tweens_).push_back(std::move(t));
}

void TweenSystem::stopAll(const SceneObject& object) {
    for (auto* list : {&tweens_, &pending_})
        for (Tween& t : *list)
            if (t.object == object.id()) t.state = Tween::State::done;
}

int TweenSystem::count(const SceneObject& object) const {
    if (object.isBeingDestroyed()) return 0;
    int n = 0;
    for (const auto* list : {&tweens_, &pending_})
        for (const Tween& t : *list)
            if (t.object == object.id() && t.state != Tween::State::done) ++n;
    return n;
}

std::size_t TweenSystem::size() const {
    std::size_t n = 0;
    // Objects can vanish between passes while their tweens still sit in the lists, so each id is
    // resolved here.
    for (const auto* list : {&tweens_, &pending_})
        for (const Tween& t : *list)
            if (t.state != Tween::State::done && world_.resolve(t.object)) ++n;
    return n;
}

bool TweenSystem::replaceRunning(const Tween& tween) {
    auto rival = [&](const Tween& other) {
        return &other != &tween && other.state == Tween::State::running && sameSlot(other, tween);
    };
    // Both lists are searched for an identical request before anything is flagged; a single
    // combined loop could stop one rival and then find the new tween redundant.
    for (const auto* list : {&tweens_, &pending_})
        for (const Tween& other : *list)
            if (rival(other) && other.request == tween.request) return false;
    for (auto* list : {&tweens_, &pending_})
        for (Tween& other : *list)
            if (rival(other)) other.state = Tween::State::done;
    return true;
}

bool TweenSystem::start(Tween& tween, SceneObject& object) {
    if (!replaceRunning(tween)) {
        tween.state = Tween::State::done;  // the identical running tween goes on
        return false;
    }
    beginTween(tween, object);
    tween.state = Tween::State::running;
    // The duration is known only after beginTween, since a speed is divided into the distance
    // found there. Past this check it is above 0, which advance relies on when dividing by it.
    if (tween.duration > 0) return true;
    // Zero duration (also when looping): the end value at once.
    applyTween(tween, object, 1);
    tween.state = Tween::State::done;
    return false;
}

void TweenSystem::advance(Tween& tween, SceneObject& object, double now) {
    // The start tolerance can let a tween begin slightly before startTime, hence the floor at 0. A
    // late start counts its overshoot: start 2.0 s, now 2.1 s, duration 0.5 s gives 0.2 cycles.
    double elapsed = std::max(0.0, now - tween.startTime);
    double cycles = elapsed / tween.duration;
    double whole = std::floor(cycles);
    float fraction = static_cast<float>(cycles - whole);
    switch (tween.request.args.loop) {
        case Loop::none:
            if (elapsed + kTimeEpsilon >= tween.duration) {
                applyTween(tween, object, 1);
                tween.state = Tween::State::done;
            } else {
                applyTween(tween, object, static_cast<float>(cycles));
            }
            break;
        case Loop::loop:
            applyTween(tween, object, fraction);
            break;
        // With duration 2 s and 2.5 s elapsed, cycles is 1.25: whole is 1, odd, so the fraction
        // 0.25 is folded to 0.75.
        case Loop::pingPong:
            // Even cycles go out, odd cycles come back.
            applyTween(tween, object, std::fmod(whole, 2.0) == 0 ? fraction : 1 - fraction);
            break;
    }
}

void TweenSystem::lateUpdate(World&, float dt) {
    if (dt > 0) {
        advancing_ = true;
        const double now = world_.time();
        // New tweens made during the pass go to pending_, so tweens_ does not
        // grow and the reference below stays valid across the writes.
        for (std::size_t i = 0; i < tweens_.size(); ++i) {
            Tween& t = tweens_[i];
            // An earlier tween in this pass may have flagged this one, which then must not write
            // again.
            if (t.state == Tween::State::done) continue;
            SceneObject* object = world_.resolve(t.object);
            if (!object) {
                t.state = Tween::State::done;
                continue;
            }
            if (t.state == Tween::State::waiting) {
                if (now + kTimeEpsilon < t.startTime) continue;
                if (!start(t, *object)) continue;
            }
            advance(t, *object, now);
        }
        advancing_ = false;
    }
    sweep();
}

void TweenSystem::sweep() {
    auto gone = [this](const Tween& t) {
        return t.state == Tween::State::done || !world_.resolve(t.object);
    };
    std::erase_if(tweens_, gone);
    std::erase_if(pending_, gone);
    tweens_.insert(tweens_.end(), std::make_move_iterator(pending_.begin()),
                   std::make_move_iterator(pending_.end()));
    pending_.clear();
}

TweenSystem& tweenSystem(World& world) {
    if (auto* s = world.system<TweenSystem>()) return *s;
    return static_cast<TweenSystem&>(*world.addSystem(std::make_unique<TweenSystem>(world)));
}

}  // namespace engine
