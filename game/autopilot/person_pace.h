#pragma once
// The person-like pilot's eyes and hands (`--autopilot=person`).
//
// A person sees the screen a moment late and presses a little off the beat.
// The pilot keeps what it saw (`DelayedSight`, one look per frame of the eye)
// and decides from the look taken a reaction time ago, carried on to the
// present by the drift it saw (so whatever changed since, a turn, a dive
// starting, is not known yet); every decision draws its reaction time
// (`reaction` +- `reactionSpread`) and every press its lateness (0 to
// `pressJitter`), from the pilot's own generator seeded with the run's seed,
// so the game's random draws are left alone.
#include <deque>
#include <optional>
#include <random>
#include <utility>

namespace lilyhop::autopilot {

struct PersonPace {
    double reaction = 0.2;         // seconds from a look to the decision taken on it
    double reactionSpread = 0.05;  // each decision's reaction is drawn within +- this
    double pressJitter = 0.04;     // a press comes up to this many seconds late
    double lookEvery = 1.0 / 60;   // seconds between two looks of the eye
};

class PersonHand {
  public:
    PersonHand(std::optional<unsigned long long> seed, PersonPace pace)
        : pace_(pace), random_(seed.value_or(0) * 0x9E3779B97F4A7C15ull + 0x5EED) {}
    double nextReaction() {
        return pace_.reaction + std::uniform_real_distribution<double>(
                                    -pace_.reactionSpread, pace_.reactionSpread)(random_);
    }
    double nextLateness() {
        return std::uniform_real_distribution<double>(0, pace_.pressJitter)(random_);
    }
    const PersonPace& pace() const { return pace_; }

  private:
    PersonPace pace_;
    std::mt19937_64 random_;
};

// Looks kept for a second, in time order.
template <class View>
class DelayedSight {
  public:
    bool lookDue(double now, const PersonPace& pace) const { return now >= nextLookAt_ - 1e-9; }
    void add(double now, View view, const PersonPace& pace) {
        looks_.emplace_back(now, std::move(view));
        nextLookAt_ = now + pace.lookEvery;
        while (looks_.size() > 2 && looks_.front().first < now - 1.0) looks_.pop_front();
    }
    // The newest look taken at least `delay` seconds before `now`, with its time.
    const std::pair<double, View>* seenAgo(double now, double delay) const {
        for (auto at = looks_.rbegin(); at != looks_.rend(); ++at)
            if (at->first <= now - delay + 1e-9) return &*at;
        return nullptr;
    }
    void clear() { looks_.clear(); }

  private:
    std::deque<std::pair<double, View>> looks_;
    double nextLookAt_ = 0;
};

}  // namespace lilyhop::autopilot
