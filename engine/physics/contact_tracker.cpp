#include "engine/physics/contact_tracker.h"

namespace engine {
namespace {

FixturePair pairOf(b2Contact* contact) {
    return FixturePair::of(contact->GetFixtureA()->GetUserData().pointer,
                           contact->GetFixtureB()->GetUserData().pointer);
}

}  // namespace

void ContactTracker::beginStep(std::uint64_t index) {
    step_ = index;
    begins_.clear();
    begunThisStep_.clear();
}

void ContactTracker::begin(FixturePair pair, bool sensor, bool own) {
    auto [it, inserted] = touching_.try_emplace(pair, PairState{step_, sensor, own});
    if (!inserted) {
        // Already touching (e.g. the bodies changed type and Box2D took over
        // a pair found by the own test): not a new entry.
        it->second.own = own;
        return;
    }
    // A pair that ended and began again within one step is still one entry.
    if (begunThisStep_.insert(pair).second) begins_.push_back({pair, sensor});
}

void ContactTracker::setOwnOverlaps(const std::set<FixturePair>& current) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->second.own && current.count(it->first) == 0) {
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    for (const FixturePair& pair : current) {
        auto it = touching_.find(pair);
        if (it == touching_.end()) begin(pair, true, true);
    }
}

std::vector<FixturePair> ContactTracker::stayingSensorPairs() const {
    std::vector<FixturePair> out;
    for (const auto& [pair, state] : touching_)
        if (state.sensor && state.since < step_) out.push_back(pair);
    return out;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    bool sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    begin(pairOf(contact), sensor, false);
}

void ContactTracker::EndContact(b2Contact* contact) {
    auto it = touching_.find(pairOf(contact));
    if (it != touching_.end() && !it->second.own) touching_.erase(it);
}

}  // namespace engine
