#pragma once
// Records which fixtures touch. Box2D calls the listener hooks from inside
// b2World::Step (and from fixture or body destruction); they only update the
// records here, because changing bodies inside them aborts Box2D. The physics
// system reads the records after the step and calls the game's hooks.
//
// Fixtures are named by keys (see FixtureKey), never by pointer, so a fixture
// destroyed by a game hook cannot leave a dangling entry behind.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace engine {

// Identifies one fixture for its whole life; never reused within a system.
// Stored in the fixture's user data.
using FixtureKey = std::uintptr_t;

// Two fixtures, the lower key first.
struct FixturePair {
    FixtureKey a = 0, b = 0;
    static FixturePair of(FixtureKey x, FixtureKey y) {
        return x < y ? FixturePair{x, y} : FixturePair{y, x};
    }
    friend auto operator<=>(const FixturePair&, const FixturePair&) = default;
};

class ContactTracker : public b2ContactListener {
  public:
    struct Begin {
        FixturePair pair;
        bool sensor = false;  // either fixture is a sensor
    };

    // Starts recording physics step `index` (increasing): clears the begin list.
    void beginStep(std::uint64_t index);

    // Brings the pairs that the system tests itself (sensor pairs of bodies
    // that Box2D never pairs) in line with `current`: new pairs begin in this
    // step, pairs no longer found stop touching.
    void setOwnOverlaps(const std::set<FixturePair>& current);

    // Pairs that started touching in the current step, in the order found,
    // each pair at most once per step.
    const std::vector<Begin>& begins() const { return begins_; }
    // Sensor pairs touching since an earlier step and still touching.
    std::vector<FixturePair> stayingSensorPairs() const;
    bool touching(FixturePair pair) const { return touching_.count(pair) != 0; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

  private:
    struct PairState {
        std::uint64_t since = 0;  // step in which the pair started touching
        bool sensor = false;
        bool own = false;  // found by setOwnOverlaps rather than by Box2D
    };
    void begin(FixturePair pair, bool sensor, bool own);

    std::map<FixturePair, PairState> touching_;
    std::vector<Begin> begins_;
    std::set<FixturePair> begunThisStep_;
    std::uint64_t step_ = 0;
};

}  // namespace engine
